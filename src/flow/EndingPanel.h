#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class TextLabel;
}

namespace game {

// The screen after the last level's win: the run's totals over every level (coins ever
// banked, enemies defeated, secrets found, the best times added up, levels won). Its
// credits are content; its subtitle, when the run skipped levels (the map opens any level
// once the one before is won, or a launch goes straight to the last), says how many are
// left instead of claiming every key.
class EndingPanel : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<EndingPanel>& t);

  platform::Ref<platform::TextLabel> namesText;
  platform::Ref<platform::TextLabel> valuesText;
  platform::Ref<platform::TextLabel> subtitleText;

  void OnEnable() override;
};

}  // namespace game
