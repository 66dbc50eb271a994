#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class BoxCollider;
}

namespace game {

class CharacterManager;

// The level's key: shown by its chest, collectable 0.3 s later; the hero walking into
// it takes it.
class KeyController : public platform::Behaviour {
 public:
  static constexpr float COLLIDER_DELAY = 0.3f;

  static void Describe(platform::TypeBuilder<KeyController>& t);

  platform::Ref<platform::BoxCollider> boxCollider;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void Validate(platform::Validator& validator) const override;

 private:
  void EnableKeyCollider();

  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> characterManager;
};

}  // namespace game
