#include "flow/LevelCard.h"

#include "flow/GameManager.h"
#include "flow/LevelRecords.h"
#include "flow/LevelTally.h"
#include "flow/TallyText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"

namespace game {

namespace {

void Set(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (platform::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void LevelCard::Describe(platform::TypeBuilder<LevelCard>& t) {
  t.Field("numberText", &LevelCard::numberText);
  t.Field("nameText", &LevelCard::nameText);
  t.OptionalField("goalText", &LevelCard::goalText);
  t.OptionalField("bestText", &LevelCard::bestText);
  t.Field("goal", &LevelCard::goal);
  t.Private("shownLevel", &LevelCard::shownLevel);
}

void LevelCard::OnEnable() {
  shownLevel = -1;
  Refresh();
}

void LevelCard::LateUpdate() { Refresh(); }

void LevelCard::Refresh() {
  const GameManager* manager = TallyText::Manager(scene());
  if (!manager || manager->currentLevelIndex() == shownLevel) return;
  shownLevel = manager->currentLevelIndex();
  const platform::GameObject* level = manager->levelObject(shownLevel);
  if (!level) return;
  Set(numberText, TallyText::Number(shownLevel));
  Set(nameText, LevelTally::NameOf(*level, shownLevel));
  Set(goalText, goal);
  Set(bestText, BestLine(*level, scene()));
}

std::string LevelCard::BestLine(const platform::GameObject& level, const platform::Scene& scene) {
  const LevelRecord record = LevelRecords::Read(scene.settings(), level.name, LevelTally::Count(level, 0));
  return record.won ? "Best:   " + TallyText::Record(record, "   ") : "Not won yet";
}

}  // namespace game
