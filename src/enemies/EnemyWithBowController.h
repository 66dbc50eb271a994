#pragma once

#include "enemies/EnemyHits.h"
#include "flow/Foe.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class CharacterRig;
class ParticleBurst;
class RigAnimator;
}  // namespace platform

namespace game {

class CharacterManager;
class EnemyHealthManager;
class PlayerLeftDetector;
class PlayerRightDetector;

// An archer: stands still, turns toward the zone the hero is in and keeps shooting
// while the hero stays in one (a bow shot every 2 s, the arrow 0.2 s after it). Takes
// the hero's arrows and sword blows and dies at no health. It does not look at the
// game state.
class EnemyWithBowController : public platform::Behaviour, public Foe {
 public:
  static constexpr float ATTACK_INTERVAL = 2.0f;
  static constexpr float ARROW_DELAY = 0.2f;
  static constexpr float GETTING_HIT_TIME = 1.0f;

  static void Describe(platform::TypeBuilder<EnemyWithBowController>& t);

  platform::Ref<platform::CharacterRig> character;
  platform::Ref<platform::RigAnimator> anim;
  platform::Ref<EnemyHealthManager> enemyHealthManager;
  platform::Ref<PlayerRightDetector> playerRightDetector;
  platform::Ref<PlayerLeftDetector> playerLeftDetector;
  platform::Ref<platform::GameObject> arrow;
  platform::Ref<platform::GameObject> leftArrow;
  platform::Ref<platform::Transform> leftFirePosition;
  platform::Ref<platform::Transform> rightFirePosition;
  bool canAttackPlayer = false;
  // Width of each detector zone in world units, reaching out from the archer on its
  // side; 0 keeps the zones as the prefab draws them.
  float zoneWidth = 0;
  // Thrown where a hero's arrow strikes; optional.
  platform::Ref<platform::ParticleBurst> hitBurst;

  bool isDead() const { return isDead_; }
  bool IsDefeated() const override { return isDead_; }
  bool isAttacking() const { return isAttacking_; }
  bool lookRight() const { return lookRight_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void FitZones();
  void StartAttacking();
  void InititiateArrow();
  void GettingHitRoutine();
  void MeleeHit(platform::Collider& other);
  void ArrowHit(platform::Collider& other);
  void Die();

  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> playerManager;
  platform::Ref<platform::Collider> playerCollider;
  bool canAttack = false;
  bool lookRight_ = false;
  bool isAttacking_ = false;
  bool isGettingHit_ = false;
  bool isDead_ = false;
  EnemyHits hits_;
};

}  // namespace game
