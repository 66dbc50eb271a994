/*
 * Runs an archer that shoots in a self-renewing chain of timers. The two detectors hold flags for
 * the hero's presence; Update turns them into canAttack and lookRight_, and FixedUpdate faces that
 * way and starts the chain. StartAttacking draws the bow, schedules the arrow and schedules itself
 * again while the hero stays. Hits arrive through the trigger callbacks, and isDead_ makes any
 * timer still pending return without effect.
 */
#include "enemies/EnemyWithBowController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "enemies/ArrowImpact.h"
#include "enemies/EnemyHealthManager.h"
#include "enemies/PlayerLeftDetector.h"
#include "enemies/PlayerRightDetector.h"
#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleBurst.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "player/CharacterManager.h"

namespace game {

using platform::Ref;

void EnemyWithBowController::Describe(platform::TypeBuilder<EnemyWithBowController>& t) {
  using E = EnemyWithBowController;
  t.Field("character", &E::character);
  t.Field("anim", &E::anim);
  t.Field("enemyHealthManager", &E::enemyHealthManager);
  t.Field("playerRightDetector", &E::playerRightDetector);
  t.Field("playerLeftDetector", &E::playerLeftDetector);
  t.Field("arrow", &E::arrow);
  t.Field("leftArrow", &E::leftArrow);
  t.Field("leftFirePosition", &E::leftFirePosition);
  t.Field("rightFirePosition", &E::rightFirePosition);
  t.Field("canAttackPlayer", &E::canAttackPlayer);
  t.Private("player", &E::player);
  t.Private("playerManager", &E::playerManager);
  t.Private("playerCollider", &E::playerCollider);
  t.Private("canAttack", &E::canAttack);
  t.Private("lookRight", &E::lookRight_);
  t.Private("isAttacking", &E::isAttacking_);
  t.Private("isGettingHit", &E::isGettingHit_);
  t.Private("isDead", &E::isDead_);
  t.Field("zoneWidth", &E::zoneWidth);
  t.OptionalField("hitBurst", &E::hitBurst);
}

void EnemyWithBowController::Awake() { FitZones(); }

// Lays the zones side by side with the archer between them. A zoneWidth of 8 puts the centres at x
// -4 and 4, so at unit scale the boxes cover -8 to 0 and 0 to 8 in the parent's space. Height and
// vertical offset stay as they were.
void EnemyWithBowController::FitZones() {
  // Written as a negation so that NaN is turned away along with zero and negative widths.
  if (!(zoneWidth > 0)) return;
  auto fit = [&](platform::Behaviour* zone, float side) {
    if (!zone) return;
    platform::Transform& t = zone->transform();
    const platform::Vec3 at = t.localPosition();
    t.SetLocalPosition({side * zoneWidth / 2, at.y, at.z});
    if (auto* box = zone->gameObject().GetComponent<platform::BoxCollider>()) {
      box->SetSize({zoneWidth, box->size().y});
      // The position already places the box, so a leftover horizontal offset would shift it off
      // its side.
      box->SetOffset({0, box->offset().y});
    }
  };
  fit(playerLeftDetector.Get(), -1);
  fit(playerRightDetector.Get(), 1);
}

void EnemyWithBowController::Start() {
  if (character) character->SetWeaponType(platform::WeaponType::Bow);
  platform::GameObject* found = scene().FindWithTag(Constants::PLAYER_TAG);
  player = Ref<platform::GameObject>(found);
  playerManager = Ref<CharacterManager>(found ? found->GetComponent<CharacterManager>() : nullptr);
  // The body is what blows must reach; the zones have bodies of their own.
  playerCollider = Ref<platform::Collider>(gameObject().GetComponent<platform::Collider>());
}

void EnemyWithBowController::Update() {
  if (isDead_) return;
  // The right zone wins when the hero is in both.
  if (playerRightDetector && playerRightDetector->isPlayerOnRight) {
    canAttack = true;
    lookRight_ = true;
  } else if (playerLeftDetector && playerLeftDetector->isPlayerOnLeft) {
    canAttack = true;
    lookRight_ = false;
  } else {
    // lookRight_ is left as it was, so the archer keeps facing the side where the hero was last
    // seen.
    canAttack = false;
  }
}

void EnemyWithBowController::FixedUpdate() {
  if (isDead_) return;
  if (character) character->SetDirection({lookRight_ ? 1.0f : -1.0f, 0});
  // isAttacking_ marks a chain under way, so later physics steps do not start another. The first
  // shot waits a full interval: a hero who enters at 0 s sees the bow drawn at 2.0 s and the arrow
  // at 2.2 s.
  if (canAttack && !isAttacking_) {
    isAttacking_ = true;
    StartRoutine(ATTACK_INTERVAL, [this] { StartAttacking(); });
  }
}

// The shot goes off even if the hero left during the wait; canAttack decides just whether another
// follows. When the archer is reeling with the hero still in a zone, neither branch runs:
// GettingHitRoutine clears isAttacking_ and FixedUpdate starts afresh.
void EnemyWithBowController::StartAttacking() {
  if (isDead_) return;
  if (anim) anim->Attack();
  platform::Audio::Play(scene(), SoundNames::BOW_SHOT, transform().position().xy());
  StartRoutine(ARROW_DELAY, [this] { InititiateArrow(); });
  if (canAttack && !isGettingHit_) {
    StartRoutine(ATTACK_INTERVAL, [this] { StartAttacking(); });
  } else if (!canAttack) {
    // The hero has left both zones: the next visit is shot at again.
    isAttacking_ = false;
  }
}

// The side is chosen when the arrow leaves, not when the bow was drawn, so a hero who crosses over
// in between is shot at on the new side.
void EnemyWithBowController::InititiateArrow() {
  if (isDead_) return;
  const Ref<platform::GameObject>& original = lookRight_ ? arrow : leftArrow;
  const Ref<platform::Transform>& firePosition = lookRight_ ? rightFirePosition : leftFirePosition;
  // A missing reference or a failed copy loses this one arrow and leaves a log line; the exception
  // does not leave the timer callback.
  try {
    if (!original) throw std::runtime_error(lookRight_ ? "arrow is not set" : "leftArrow is not set");
    if (!firePosition) {
      throw std::runtime_error(lookRight_ ? "rightFirePosition is not set" : "leftFirePosition is not set");
    }
    if (!scene().Instantiate(*original, firePosition->position())) {
      throw std::runtime_error("the arrow \"" + original->name + "\" could not be copied");
    }
  } catch (const std::exception& error) {
    scene().log().Write(std::string("Error: ") + error.what());
  }
}

// Releases the chain flag together with the flinch, so FixedUpdate can begin shooting again.
void EnemyWithBowController::GettingHitRoutine() {
  if (isDead_) return;
  isAttacking_ = false;
  isGettingHit_ = false;
}

void EnemyWithBowController::OnTriggerExit(platform::Collider&) { hits_.Exited(playerCollider.Get()); }

void EnemyWithBowController::OnTriggerEnter(platform::Collider& other) {
  if (isDead_) return;
  ArrowHit(other);
  // A killing arrow has already run Die, so the melee check must not follow it.
  if (isDead_) return;
  MeleeHit(other);
}

void EnemyWithBowController::ArrowHit(platform::Collider& other) {
  if (!EnemyHits::IsArrow(other)) return;
  scene().log().Write("Arrow attack");
  StartRoutine(GETTING_HIT_TIME, [this] { GettingHitRoutine(); });
  if (enemyHealthManager) enemyHealthManager->ReduceEnemyHealthWithArrow();
  // No flinch for an arrow, only the flash.
  if (anim) anim->Flash();
  ArrowImpact(other.gameObject(), hitBurst.Get());
  const bool dead = enemyHealthManager && enemyHealthManager->getCurrentHealth() <= 0;
  EnemyHits::Sound(scene(), SoundNames::ARROW_HIT, transform().position().xy(), dead);
  if (dead) Die();
}

void EnemyWithBowController::MeleeHit(platform::Collider& other) {
  if (gameObject().CompareTag(Constants::ENEMY_PRIMARY_WEAPON)) return;
  if (!hits_.IsBlow(other, playerCollider.Get(), playerManager.Get())) return;
  scene().log().Write(other.tag());
  // Set before the timer starts; until it is cleared, StartAttacking does not renew itself.
  isGettingHit_ = true;
  if (anim) anim->Hit();
  if (enemyHealthManager) enemyHealthManager->reduceEnemyHealth();
  StartRoutine(GETTING_HIT_TIME, [this] { GettingHitRoutine(); });
  const bool dead = EnemyHits::ReportHealth(scene(), enemyHealthManager.Get()) <= 0;
  EnemyHits::Sound(scene(), SoundNames::SWORD_HIT, transform().position().xy(), dead);
  if (dead) Die();
}

void EnemyWithBowController::Die() {
  if (anim) anim->Die();
  if (auto* body = gameObject().GetComponent<platform::Body>()) body->SetConstraints(platform::Body::FREEZE_ALL);
  if (auto* own = gameObject().GetComponent<platform::Collider>()) own->SetTrigger(true);
  // An arrow due within ARROW_DELAY of the death is dropped too, since InititiateArrow checks this
  // flag.
  isDead_ = true;
}

}  // namespace game
