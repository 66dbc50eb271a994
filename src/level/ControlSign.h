#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
struct Sprite;
}

namespace game {

// A sign beside the path that shows a control where the level first needs it: its
// sprite renderer shows the keyboard picture, or the on-screen buttons' picture when
// the game runs with touch controls. It is scenery: nothing collides with it.
class ControlSign : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<ControlSign>& t);
  void Validate(platform::Validator& validator) const override;

  const platform::Sprite* keysSprite = nullptr;
  const platform::Sprite* touchSprite = nullptr;

  void OnEnable() override;
};

}  // namespace game
