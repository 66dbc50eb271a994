#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteFieldTraits.h"

namespace platform {
class Body;
class CharacterRig;
class RigAnimator;
}  // namespace platform

namespace game {

class CharacterManager;
class GameManager;
class PlayerEnterPointController;

// The level's exit. Without the key it only shows the no-key dialog; with it the door
// opens and walks the hero in until the hero meets the enter point, and the level is won.
class CaveDoorController : public platform::Behaviour {
 public:
  static constexpr float STEP_SECONDS = 0.1f;
  // Walk-in distance per step, in frame durations.
  static constexpr float STEP_FRAMES = 2.0f;

  static void Describe(platform::TypeBuilder<CaveDoorController>& t);

  const platform::Sprite* caveOpenDoor = nullptr;
  platform::Ref<platform::GameObject> playerEnterObject;
  platform::Ref<PlayerEnterPointController> playerEnterPointController;
  bool isRight = true;
  float opacity = 1;

  bool walkingIn() const { return walkingIn_; }

  void Start() override;
  void Update() override;
  void OnCollisionEnter(platform::Collision& collision) override;
  void Validate(platform::Validator& validator) const override;

 private:
  void Open();
  void WalkToDoorPosition();
  void EnterCave();

  platform::Ref<platform::GameObject> gameManagerObject;
  platform::Ref<platform::CharacterRig> heroRig;
  platform::Ref<GameManager> gameManager;
  platform::Ref<platform::RigAnimator> anim;
  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> characterManager;
  platform::Ref<platform::Body> playerBody;
  bool walkingIn_ = false;
};

}  // namespace game
