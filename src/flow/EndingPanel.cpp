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
}

void EndingPanel::OnEnable() {
  const GameManager* manager = TallyText::Manager(scene());
  if (!manager) return;
  int won = 0, defeated = 0, placed = 0;
  int64_t millis = 0;
  for (int i = 0; i < manager->levelCount(); ++i) {
    const platform::GameObject* level = manager->levelObject(i);
    if (!level) continue;
    const LevelRecord record = LevelTally::RecordOf(*level);
    if (const TallyFigure* enemies = record.Figure("enemies")) {
      defeated += enemies->taken;
      placed += enemies->of;
    }
    if (!record.won) continue;
    ++won;
    millis += record.bestMillis;
  }
  const int coins = scene().settings().GetInt(Constants::COINS_EVER_BANKED_PREF);
  if (auto* names = namesText.Get()) names->SetText("Coins banked\nEnemies defeated\nBest times added up\nLevels won");
  if (auto* values = valuesText.Get()) {
    values->SetText(std::to_string(coins) + "\n" + std::to_string(defeated) + " / " + std::to_string(placed) + "\n" +
                    TallyText::Time(static_cast<int>(std::min<int64_t>(millis, INT32_MAX))) + "\n" +
                    std::to_string(won) + " / " + std::to_string(manager->levelCount()));
  }
}

}  // namespace game
