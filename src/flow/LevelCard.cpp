/*
 * Fills the labels of a card from the game manager's current level. OnEnable and LateUpdate both
 * go through Refresh, which compares the manager's level index with shownLevel and rewrites the
 * texts only when the two differ. The texts come from static helpers that read the level object
 * and its stored record, so the card works before a tally has begun.
 */
#include "flow/LevelCard.h"

#include "flow/GameManager.h"
#include "flow/LevelRecords.h"
#include "flow/LevelTally.h"
#include "flow/LevelWorld.h"
#include "flow/TallyText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/ui/TextLabel.h"

namespace game {

void LevelCard::Describe(platform::TypeBuilder<LevelCard>& t) {
  t.Field("numberText", &LevelCard::numberText);
  t.Field("nameText", &LevelCard::nameText);
  t.OptionalField("goalText", &LevelCard::goalText);
  t.OptionalField("bestText", &LevelCard::bestText);
  t.OptionalField("worldText", &LevelCard::worldText);
  t.OptionalField("looks", &LevelCard::looks);
  t.OptionalField("worldNames", &LevelCard::worldNames);
  t.Field("goal", &LevelCard::goal);
  t.Private("shownLevel", &LevelCard::shownLevel);
}

void LevelCard::OnEnable() {
  // No level has index -1, so enabling the card rewrites its texts and picks up a record bettered
  // since.
  shownLevel = -1;
  Refresh();
}

void LevelCard::LateUpdate() { Refresh(); }

void LevelCard::Validate(platform::Validator& validator) const {
  if (looks.size() != worldNames.size()) validator.Fault(*this, "worldNames", "needs one name per look");
}

void LevelCard::Refresh() {
  const GameManager* manager = TallyText::Manager(scene());
  if (!manager || manager->currentLevelIndex() == shownLevel) return;
  // Remembered before the object lookup: an index without an object leaves the old texts and is
  // not looked up again until the index changes or the card is re-enabled.
  shownLevel = manager->currentLevelIndex();
  const platform::GameObject* level = manager->levelObject(shownLevel);
  if (!level) return;
  TallyText::Put(numberText, TallyText::Number(shownLevel));
  TallyText::Put(nameText, LevelTally::NameOf(*level, shownLevel));
  TallyText::Put(goalText, goal);
  // Finding the world walks the levels from the first to this one, so it is skipped when no label
  // would show it.
  if (worldText.Get()) TallyText::Put(worldText, LevelWorld::Of(*manager, shownLevel).Title(looks, worldNames));
  TallyText::Put(bestText, BestLine(*level));
}

std::string LevelCard::BestLine(const platform::GameObject& level) {
  const LevelRecord record = LevelTally::RecordOf(level);
  return record.won ? "Best:   " + TallyText::Record(record, "   ") : "Not won yet";
}

}  // namespace game
