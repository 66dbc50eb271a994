#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class SpriteAnimation;
}

namespace game {

class CharacterManager;

// A lever the hero pulls with a sword blow or an arrow; each pull raises its door in
// steps until the marker on the door reaches the fixed top marker.
class LeverController : public platform::Behaviour {
 public:
  static constexpr float RAISE_STEP = 0.2f;
  static constexpr float RAISE_DELAY = 0.6f;

  static void Describe(platform::TypeBuilder<LeverController>& t);
  void Validate(platform::Validator& validator) const override;

  platform::Ref<platform::GameObject> assosicatedDoor;
  platform::Ref<platform::SpriteAnimation> animator;
  platform::Ref<platform::Transform> yDoorPosition;
  platform::Ref<platform::Transform> topYPosition;

  void Start() override;
  void OnTriggerStay(platform::Collider& other) override;

 private:
  void Pull();
  void StartOpenDoor() {
    StartRoutine(RAISE_DELAY, [this] { OpenDoor(); });
  }
  void OpenDoor();

  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> playerManager;
  float yPosition = 0;
  bool isOpened = false;
};

}  // namespace game
