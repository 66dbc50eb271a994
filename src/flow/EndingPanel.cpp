/*
 * Adds up the stored records of the levels each time the panel is enabled and writes them to two
 * labels, names in one and values in the other. The levels come from the GameManager's list, their
 * figures from LevelTally::RecordOf, and the coins from a running total kept in the settings. The
 * subtitle is rewritten only while some level is not won.
 */
#include "flow/EndingPanel.h"

#include <algorithm>
#include <cstdint>

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/LevelRecords.h"
#include "flow/LevelTally.h"
#include "flow/TallyText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"

namespace game {

void EndingPanel::Describe(platform::TypeBuilder<EndingPanel>& t) {
  t.Field("namesText", &EndingPanel::namesText);
  t.Field("valuesText", &EndingPanel::valuesText);
  t.OptionalField("subtitleText", &EndingPanel::subtitleText);
}

void EndingPanel::OnEnable() {
  const GameManager* manager = TallyText::Manager(scene());
  if (!manager) return;
  int won = 0, defeated = 0, placed = 0, found = 0, hidden = 0;
  // Summed in 64 bits and cut to INT32_MAX below, because TallyText::Time is handed an int.
  int64_t millis = 0;
  for (int i = 0; i < manager->levelCount(); ++i) {
    const platform::GameObject* level = manager->levelObject(i);
    if (!level) continue;
    const LevelRecord record = LevelTally::RecordOf(*level);
    if (const TallyFigure* enemies = record.Figure("enemies")) {
      defeated += enemies->taken;
      placed += enemies->of;
    }
    if (const TallyFigure* secrets = record.Figure("secrets")) {
      found += secrets->taken;
      hidden += secrets->of;
    }
    // The enemy and secret figures are added before this check, so a level not yet won still
    // counts toward them; only the time and the win need one.
    if (!record.won) continue;
    ++won;
    millis += record.bestMillis;
  }
  const int coins = scene().settings().GetInt(Constants::COINS_EVER_BANKED_PREF);
  const auto of = [](int taken, int all) { return std::to_string(taken) + " / " + std::to_string(all); };
  const int count = manager->levelCount();
  // Secrets join the lines once the levels hold any, as the tallies leave out what is none.
  const std::string secretName = hidden > 0 ? "Secrets found\n" : "";
  const std::string secretValue = hidden > 0 ? of(found, hidden) + "\n" : "";
  if (auto* names = namesText.Get()) {
    names->SetText("Coins banked\nEnemies defeated\n" + secretName + "Best times added up\nLevels won");
  }
  // These lines must keep the order of the names above, the optional secrets line included, or the
  // rows no longer match.
  if (auto* values = valuesText.Get()) {
    values->SetText(std::to_string(coins) + "\n" + of(defeated, placed) + "\n" + secretValue +
                    TallyText::Time(static_cast<int>(std::min<int64_t>(millis, INT32_MAX))) + "\n" + of(won, count));
  }
  auto* subtitle = subtitleText.Get();
  if (subtitle && won < count) {
    const int left = count - won;
    subtitle->SetText(left == 1 ? "One level still keeps its key."
                                : std::to_string(left) + " levels still keep their keys.");
  }
}

}  // namespace game
