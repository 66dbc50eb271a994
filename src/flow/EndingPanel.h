#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class TextLabel;
}

namespace game {

// The screen after the last level's win: the run's totals over every level (coins ever
// banked, enemies defeated, the best times added up, levels won). Its credits are content.
class EndingPanel : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<EndingPanel>& t);

  platform::Ref<platform::TextLabel> namesText;
  platform::Ref<platform::TextLabel> valuesText;

  void OnEnable() override;
};

}  // namespace game
