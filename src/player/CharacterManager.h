/*
 * Declares the hero component, which other code can drive through HeroController and content can
 * set up through the described fields. Public references name the scene objects the hero works
 * with, and many may be unset, so the code tests them before use. The private state carries input
 * from the frame update to the physics step and remembers death.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "flow/HeroController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Body;
class CapsuleCollider;
class CharacterRig;
class OnScreenJoystick;
class RigAnimator;
}  // namespace platform

namespace game {

class CharacterController2D;
class GameManager;
class PlayerHealthManager;

// The hero: input to movement, facing and animation; the attack with the melee weapon
// or the bow; the hits, pickups and death.
class CharacterManager : public platform::Behaviour, public HeroController {
 public:
  // Radius of the probe at the feet that chooses between ground and jump poses.
  static constexpr float ANIMATION_GROUND_RADIUS = 0.15f;
  // Shorter than ATTACK_FLAG_TIME, so isAttackPressed is still set by a bow attack when its arrow
  // is due.
  static constexpr float ARROW_DELAY = 0.2f;
  static constexpr float ATTACK_FLAG_TIME = 0.3f;
  static constexpr int32_t MELEE_HIT = 10;
  static constexpr int32_t ARROW_HIT = 20;
  // A float because it goes straight to the health manager, without passing through ReduceHealth.
  static constexpr float SPIKES_HIT = 100;
  // The third bow of the rig's sprite collection is the one the pickup gives.
  static constexpr size_t BOW_SPRITE_INDEX = 2;

  static void Describe(platform::TypeBuilder<CharacterManager>& t);

  platform::Ref<platform::CharacterRig> character;
  platform::Ref<platform::RigAnimator> anim;
  platform::Ref<platform::Body> body;
  platform::Ref<platform::Transform> groundObject;
  // Layers that ProbeGround accepts as ground, cast to unsigned for the overlap query.
  int32_t groundLayer = 0;
  float moveSpeed = 0;
  float runSpeed = 0;
  float jumpForce = 0;
  bool isGrounded = true;
  bool canRun = true;
  // True from the start of an attack until a delayed routine clears it.
  bool isAttackPressed = false;
  platform::Ref<platform::GameObject> rightPrimaryWeapon;
  platform::Ref<platform::GameObject> leftPrimaryWeapon;
  platform::Ref<PlayerHealthManager> playerHealthManager;
  // Originals that are copied for each shot; the left-facing pair below has its own arrow and fire
  // position.
  platform::Ref<platform::GameObject> arrowObject;
  platform::Ref<platform::Transform> arrowInititiatePosition;
  platform::Ref<platform::GameObject> leftArrowObject;
  platform::Ref<platform::Transform> leftArrowFirePosition;
  platform::Ref<platform::OnScreenJoystick> moveStick;
  platform::Ref<CharacterController2D> characterController;
  bool hasKey = false;
  // A jump waiting for the next physics step, not a permission to jump. The button and ClickOnJump
  // set it, and FixedUpdate clears it.
  bool canJump = false;
  bool isFacingRight = false;

  void ClickOnJump() override { canJump = true; }
  void Attack();
  void ClickOnFire() override { Attack(); }
  void DropKey() override { hasKey = false; }
  bool HoldsKey() const override { return hasKey; }
  // Null when groundObject is unset, so callers have to check.
  const platform::Transform* Feet() const override { return groundObject.Get(); }
  void ChangeWeapon();
  int32_t GetWeaponSelected();
  // A melee enemy's blow.
  void ReduceHealth();

  float xMove() const { return xMove_; }
  bool isDead() const { return isDead_; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnCollisionEnter(platform::Collision& collision) override;

 private:
  void TakeCoin(platform::Collider& coin);
  bool Playing() const;
  void ReadHorizontal();
  void ProbeGround();
  void Face(bool right);
  void Animate();
  void AddColliderToWeapon();
  void TakeAttackKey();
  void InititiateArrow();
  void PuttAttackPressedFalse() { isAttackPressed = false; }
  void ReduceHealth(int32_t health);
  void CheckIfDead();
  void Die();
  void Sound(const char* name);

  // Horizontal input of the latest Update; its sign gives the facing, and zero means standing.
  float xMove_ = 0;
  // Set by Die and not cleared by this class.
  bool isDead_ = false;
  // Presses of the attack key waiting for a physics step, and the frame of the last one.
  int32_t queuedAttacks_ = 0;
  // Starts at -1, which no frame count matches, so a press in the very first frame is accepted.
  int64_t attackKeyFrame_ = -1;
  platform::Ref<platform::CapsuleCollider> playerCollider;
  platform::Ref<platform::GameObject> gameManagerObject;
  // Looked up by tag in Start, and null if the scene has no such object.
  platform::Ref<GameManager> gameManager;
};

}  // namespace game
