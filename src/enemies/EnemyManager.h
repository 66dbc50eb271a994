#pragma once

#include "enemies/EnemyHits.h"
#include "enemies/EnemyState.h"
#include "flow/Foe.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class CapsuleCollider;
class CharacterRig;
class ParticleBurst;
class PolygonCollider;
class RigAnimator;
}  // namespace platform

namespace game {

class CharacterManager;
class EnemyHealthManager;
class GameManager;

// A melee enemy: patrols between two markers, walks toward the hero who comes close,
// strikes the hero within reach, reels from sword blows, takes arrows and dies. Its
// weapon objects carry the hit boxes that hurt the hero. Outside play it stands frozen
// but still takes hits.
class EnemyManager : public platform::Behaviour, public Foe {
 public:
  // Squared distances: strike below 3 units, chase below about 6.7.
  static constexpr float ATTACK_RANGE_SQUARED = 9.0f;
  static constexpr float CHASE_RANGE_SQUARED = 45.0f;
  static constexpr float ATTACK_COOLDOWN = 1.0f;
  static constexpr float GETTING_HIT_TIME = 0.5f;

  static void Describe(platform::TypeBuilder<EnemyManager>& t);

  platform::Ref<platform::Transform> leftPoint;
  platform::Ref<platform::Transform> rightPoint;
  platform::Ref<platform::CharacterRig> character;
  platform::Ref<platform::RigAnimator> anim;
  platform::Ref<platform::GameObject> primaryWeapon;
  platform::Ref<EnemyHealthManager> enemyHealthManager;
  platform::Ref<platform::GameObject> rightPrimaryWeapon;
  platform::Ref<platform::GameObject> leftPrimaryWeapon;
  float walkSpeed = 1.0f;
  bool canGoForward = false;
  bool isPlayerClose = false;
  bool canAttackPlayer = false;
  ENEMY_STATE enemyState = ENEMY_STATE::IDLE;
  // Thrown where a hero's arrow strikes; optional.
  platform::Ref<platform::ParticleBurst> hitBurst;

  bool isDead() const { return isDead_; }
  bool IsDefeated() const override { return isDead_; }
  bool isAttacking() const { return isAttacking_; }
  bool isGettingHit() const { return isGettingHit_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  bool Frozen() const;
  void Sense();
  void TurnAtMarkers();
  void Walk(bool right);
  void AddColliderToWeapon();
  void AttackCooldownRoutine();
  void GettingHitRoutine();
  void MeleeHit(platform::Collider& other);
  void ArrowHit(platform::Collider& other);
  void Die();

  platform::Ref<platform::GameObject> player;
  platform::Vec3 relativePoint;
  platform::Ref<CharacterManager> playerManager;
  bool playerOnRight = false;
  bool playerOnLeft = false;
  bool isAttacking_ = false;
  bool isDead_ = false;
  bool isGettingHit_ = false;
  platform::Ref<platform::PolygonCollider> leftPolygonCollider;
  platform::Ref<platform::PolygonCollider> rightPolygonCollider;
  platform::Ref<platform::CapsuleCollider> playerCollider;
  platform::Ref<GameManager> gameManager;
  EnemyHits hits_;
};

}  // namespace game
