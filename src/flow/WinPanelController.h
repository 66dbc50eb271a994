#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The win panel after the last level: there is no next level to go to, so the Next
// button gives way to a closing line and Exit is the way on.
class WinPanelController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<WinPanelController>& t);

  platform::Ref<platform::GameObject> nextButton;
  platform::Ref<platform::GameObject> lastLevelMessage;

  void OnEnable() override;
  void Refresh();
};

}  // namespace game
