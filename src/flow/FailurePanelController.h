#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The failure panel offers Continue only when a flag raised in the failed level waits
// for it; the button then takes the place of the panel's hint.
class FailurePanelController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<FailurePanelController>& t);

  platform::Ref<platform::GameObject> continueButton;
  // Optional: shown when there is no flag to continue from.
  platform::Ref<platform::GameObject> noFlagHint;

  void OnEnable() override;
  void Refresh();
};

}  // namespace game
