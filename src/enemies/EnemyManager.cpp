/*
 * Runs a melee enemy in two beats: Update measures the distance to the hero and sets flags, and
 * FixedUpdate walks or strikes according to them. Timed routines clear the strike and flinch flags
 * again. Trigger entries deliver the hits, which lower the health and can end in Die; that sets
 * isDead_, after which movement, timers and further hits do nothing. Awake and Start look up the
 * game manager, the hero and the enemy's own capsule that the rest depends on.
 */
#include "enemies/EnemyManager.h"

#include <cmath>

#include "enemies/ArrowImpact.h"
#include "enemies/EnemyHealthManager.h"
#include "enemies/EnemyHits.h"
#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/SoundNames.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/ParticleBurst.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "player/CharacterManager.h"

namespace game {

using platform::Ref;

// The strings are the names the fields are registered under and need not match the members:
// isAttacking_, isDead_ and isGettingHit_ already differ from theirs. Renaming a member should
// leave its string alone.
void EnemyManager::Describe(platform::TypeBuilder<EnemyManager>& t) {
  using E = EnemyManager;
  t.Field("leftPoint", &E::leftPoint);
  t.Field("rightPoint", &E::rightPoint);
  t.Field("character", &E::character);
  t.Field("anim", &E::anim);
  t.Field("primaryWeapon", &E::primaryWeapon);
  t.Field("enemyHealthManager", &E::enemyHealthManager);
  t.Field("rightPrimaryWeapon", &E::rightPrimaryWeapon);
  t.Field("leftPrimaryWeapon", &E::leftPrimaryWeapon);
  t.Field("walkSpeed", &E::walkSpeed);
  t.Field("canGoForward", &E::canGoForward);
  t.Field("isPlayerClose", &E::isPlayerClose);
  t.Field("canAttackPlayer", &E::canAttackPlayer);
  t.Private("player", &E::player);
  t.Private("relativePoint", &E::relativePoint);
  t.Private("playerManager", &E::playerManager);
  t.Private("playerOnRight", &E::playerOnRight);
  t.Private("playerOnLeft", &E::playerOnLeft);
  t.Private("isAttacking", &E::isAttacking_);
  t.Private("isDead", &E::isDead_);
  t.Private("isGettingHit", &E::isGettingHit_);
  t.Private("leftPolygonCollider", &E::leftPolygonCollider);
  t.Private("rightPolygonCollider", &E::rightPolygonCollider);
  t.Private("playerCollider", &E::playerCollider);
  t.Private("gameManager", &E::gameManager);
  t.Field("enemyState", &E::enemyState);
  t.OptionalField("hitBurst", &E::hitBurst);
}

// If no object has the tag, gameManager stays null and Frozen() then holds the enemy still.
void EnemyManager::Awake() {
  platform::GameObject* flow = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  gameManager = Ref<GameManager>(flow ? flow->GetComponent<GameManager>() : nullptr);
}

void EnemyManager::Start() {
  enemyState = ENEMY_STATE::WALKING;
  // Facing left agrees with the default canGoForward of false, which starts the patrol toward
  // leftPoint.
  if (character) character->SetDirection({-1, 0});
  platform::GameObject* found = scene().FindWithTag(Constants::PLAYER_TAG);
  player = Ref<platform::GameObject>(found);
  playerManager = Ref<CharacterManager>(found ? found->GetComponent<CharacterManager>() : nullptr);
  // Despite its name, playerCollider holds the enemy's own capsule, the body a blade must be
  // inside for a blow to count.
  playerCollider = Ref<platform::CapsuleCollider>(gameObject().GetComponent<platform::CapsuleCollider>());
  AddColliderToWeapon();
}

// Gives both weapon objects a trigger hit box and the enemy weapon tag. The references are fetched
// after the loop so that they find the colliders just added; an empty weapon slot is passed over
// and leaves a null reference.
void EnemyManager::AddColliderToWeapon() {
  for (const Ref<platform::GameObject>* weapon : {&rightPrimaryWeapon, &leftPrimaryWeapon}) {
    platform::GameObject* object = weapon->Get();
    if (!object) continue;
    object->AddComponent<platform::PolygonCollider>().SetTrigger(true);
    object->tag = Constants::ENEMY_PRIMARY_WEAPON;
  }
  auto hitBoxOf = [](const Ref<platform::GameObject>& weapon) {
    return Ref<platform::PolygonCollider>(weapon ? weapon->GetComponent<platform::PolygonCollider>() : nullptr);
  };
  leftPolygonCollider = hitBoxOf(leftPrimaryWeapon);
  rightPolygonCollider = hitBoxOf(rightPrimaryWeapon);
}

// Update and FixedUpdate ask this before acting; the trigger callbacks and timers look at isDead_
// alone.
bool EnemyManager::Frozen() const {
  const GameManager* flow = gameManager.Get();
  return isDead_ || !flow || flow->gameState != GameState::PLAYING;
}

// --- Sensing and patrol, every frame ----------------------------------------------------

void EnemyManager::Update() {
  if (Frozen()) return;
  Sense();
  if (!isPlayerClose && !canAttackPlayer) TurnAtMarkers();
}

// Compares squared distances, which needs no square root. A hero offset by (2, 2, 0) gives 8,
// below 9, and is in reach; (5, 2, 0) gives 29, between 9 and 45, and is chased. The two flags are
// not set together, and a missing hero clears both.
void EnemyManager::Sense() {
  const platform::GameObject* hero = player.Get();
  const platform::Vec3 self = transform().position();
  float squared = 0;
  if (hero) {
    const platform::Vec3 d = hero->transform().position() - self;
    squared = d.x * d.x + d.y * d.y + d.z * d.z;
  }
  canAttackPlayer = hero && squared < ATTACK_RANGE_SQUARED;
  // Losing reach ends the strike at once, so a hero who steps back in can be struck without
  // waiting out the cooldown.
  if (!canAttackPlayer) isAttacking_ = false;
  if (hero && squared < CHASE_RANGE_SQUARED && !canAttackPlayer) {
    isPlayerClose = true;
    // The side is judged in the enemy's local space and needs more horizontal than vertical
    // offset. A relative point of (-4, 1) sets playerOnRight; (1, -4) sets neither flag, and nor
    // does a tie such as (2, 2).
    relativePoint = transform().InverseTransformPoint(hero->transform().position());
    const float x = relativePoint.x;
    const float y = relativePoint.y;
    // The names are kept as content and the state dump know them: "on right" is the −x
    // side, toward which the chase walks left.
    playerOnRight = x < 0 && std::abs(x) > std::abs(y);
    playerOnLeft = x > 0 && std::abs(x) > std::abs(y);
  } else {
    isPlayerClose = false;
    playerOnRight = false;
    playerOnLeft = false;
  }
}

// Tests just the marker being walked toward, so an enemy beyond the other one does not flip back
// and forth. The comparisons accept overshoot, since a step rarely ends exactly on a marker. With
// a marker unset there is no turn at that end.
void EnemyManager::TurnAtMarkers() {
  const float x = transform().position().x;
  if (canGoForward && rightPoint && x >= rightPoint->position().x) {
    canGoForward = false;
    enemyState = ENEMY_STATE::WALKING;
  } else if (!canGoForward && leftPoint && x <= leftPoint->position().x) {
    canGoForward = true;
    enemyState = ENEMY_STATE::WALKING;
  }
}

// --- Movement and attack, every physics step ------------------------------------------

void EnemyManager::FixedUpdate() {
  if (Frozen()) return;
  if (!isPlayerClose && !canAttackPlayer) {
    Walk(canGoForward);
  } else if (isPlayerClose && !canAttackPlayer) {
    // Straight above or below: stand where it is.
    if (playerOnLeft) {
      Walk(true);
    } else if (playerOnRight) {
      Walk(false);
    }
  }
  // isAttacking_ keeps the next physics steps from starting the same strike again, and a reeling
  // enemy has to recover first.
  if (canAttackPlayer && !isAttacking_ && !isGettingHit_) {
    if (anim) {
      anim->SetState(platform::AnimationState::IDLE);
      anim->Attack();
    }
    isAttacking_ = true;
    enemyState = ENEMY_STATE::ATTACKING;
    StartRoutine(ATTACK_COOLDOWN, [this] { AttackCooldownRoutine(); });
  }
}

// The step scales with the time delta: a walkSpeed of 1 over 0.02 s moves 0.02 units. The rig
// turns even when the speed is 0.
void EnemyManager::Walk(bool right) {
  if (anim) anim->SetState(platform::AnimationState::WALK);
  if (character) character->SetDirection({right ? 1.0f : -1.0f, 0});
  const float step = walkSpeed * time().deltaTime;
  // Walking in place leaves the body where physics has it.
  if (step != 0) transform().Translate({right ? step : -step, 0, 0});
}

// Leaves the flag alone during a flinch, because GettingHitRoutine clears it then. A strike at 0 s
// and a blow at 0.8 s: this runs at 1.0 s and does nothing, and the flinch ends at 1.3 s and frees
// the enemy.
void EnemyManager::AttackCooldownRoutine() {
  if (!isDead_ && !isGettingHit_) isAttacking_ = false;
}

void EnemyManager::GettingHitRoutine() {
  if (isDead_) return;
  isAttacking_ = false;
  isGettingHit_ = false;
}

// --- Hits and death ---------------------------------------------------------------------

void EnemyManager::OnTriggerExit(platform::Collider&) { hits_.Exited(playerCollider.Get()); }

void EnemyManager::OnTriggerEnter(platform::Collider& other) {
  if (isDead_) return;
  MeleeHit(other);
  // The blow may just have killed the enemy, and a dead one must not take the arrow path and die
  // again.
  if (isDead_) return;
  ArrowHit(other);
}

void EnemyManager::MeleeHit(platform::Collider& other) {
  // An enemy object that itself carries the weapon tag takes no sword blows.
  if (gameObject().CompareTag(Constants::ENEMY_PRIMARY_WEAPON)) return;
  if (!hits_.IsBlow(other, playerCollider.Get(), playerManager.Get())) return;
  scene().log().Write(other.tag());
  isGettingHit_ = true;
  if (anim) anim->Hit();
  enemyState = ENEMY_STATE::HITTED;
  if (enemyHealthManager) enemyHealthManager->reduceEnemyHealth();
  StartRoutine(GETTING_HIT_TIME, [this] { GettingHitRoutine(); });
  // Read after the reduction above, so the logged and tested health already includes this blow.
  const bool dead = EnemyHits::ReportHealth(scene(), enemyHealthManager.Get()) <= 0;
  EnemyHits::Sound(scene(), SoundNames::SWORD_HIT, transform().position().xy(), dead);
  if (dead) Die();
}

void EnemyManager::ArrowHit(platform::Collider& other) {
  if (!EnemyHits::IsArrow(other)) return;
  scene().log().Write("Arrow attack");
  StartRoutine(GETTING_HIT_TIME, [this] { GettingHitRoutine(); });
  if (enemyHealthManager) enemyHealthManager->ReduceEnemyHealthWithArrow();
  enemyState = ENEMY_STATE::HITTED;
  // No flinch for an arrow, only the flash.
  if (anim) anim->Flash();
  ArrowImpact(other.gameObject(), hitBurst.Get());
  // Without a health manager an arrow cannot kill.
  const bool dead = enemyHealthManager && enemyHealthManager->getCurrentHealth() <= 0;
  EnemyHits::Sound(scene(), SoundNames::ARROW_HIT, transform().position().xy(), dead);
  if (dead) Die();
}

void EnemyManager::Die() {
  enemyState = ENEMY_STATE::DEAD;
  for (const Ref<platform::GameObject>* weapon : {&leftPrimaryWeapon, &primaryWeapon}) {
    if (!*weapon) continue;
    if (auto* hitBox = (*weapon)->GetComponent<platform::PolygonCollider>()) hitBox->SetEnabled(false);
  }
  if (anim) anim->Die();
  // The next line stops the collider from being solid, so the body is pinned first; otherwise it
  // could drop through the ground.
  if (auto* body = gameObject().GetComponent<platform::Body>()) body->SetConstraints(platform::Body::FREEZE_ALL);
  if (auto* own = gameObject().GetComponent<platform::Collider>()) own->SetTrigger(true);
  isDead_ = true;
}

}  // namespace game
