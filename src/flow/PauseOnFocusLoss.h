#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class GameManager;

// A phone call or a click on another window must not cost the player the level: when
// the window loses focus during play, the game pauses.
class PauseOnFocusLoss : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<PauseOnFocusLoss>& t);
  void Start() override;
  void Update() override;

 private:
  platform::Ref<GameManager> gameManager;
};

}  // namespace game
