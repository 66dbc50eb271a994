#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class SpriteAnimation;
}

namespace game {

// The chest that holds the level's key: the hero bumping into it opens it for good,
// and the key comes out 0.9 s later.
class ChestController : public platform::Behaviour {
 public:
  static constexpr float KEY_DELAY = 0.9f;

  static void Describe(platform::TypeBuilder<ChestController>& t);

  platform::Ref<platform::SpriteAnimation> chestAnimator;
  platform::Ref<platform::GameObject> keyObject;

  bool opened() const { return isOpen; }

  void OnCollisionEnter(platform::Collision& collision) override;
  void Validate(platform::Validator& validator) const override;

 private:
  void EnableKey();

  bool isOpen = false;
};

}  // namespace game
