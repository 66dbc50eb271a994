/*
 * Takes damage through two trigger callbacks, arrows as they enter and the weapon while it stays,
 * and both lead to TakeHit. When health runs out, Break switches on the clip, the coin generator
 * and the effect, opens the box and starts a fade routine that restarts itself until the crate is
 * destroyed. Health and opacity only go down, so a broken crate stays broken. Weapon hits need the
 * references that Start looks up; arrow hits do not.
 */
#include "level/CrateController.h"

#include <string>

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "level/CoinGenerator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "player/CharacterManager.h"

namespace game {

using platform::Ref;

void CrateController::Describe(platform::TypeBuilder<CrateController>& t) {
  using C = CrateController;
  t.Field("anim", &C::anim);
  t.Field("spriteRenderer", &C::spriteRenderer);
  t.Field("coinGenerator", &C::coinGenerator);
  t.Field("explosionParticles", &C::explosionParticles);
  t.Private("boxCollider", &C::boxCollider);
  t.Private("fullHealth", &C::fullHealth);
  t.Private("hitReducedHealth", &C::hitReducedHealth);
  t.Private("opacity", &C::opacity);
  t.Private("player", &C::player);
  t.Private("playerManager", &C::playerManager);
}

void CrateController::Start() {
  boxCollider = Ref<platform::BoxCollider>(gameObject().GetComponent<platform::BoxCollider>());
  platform::GameObject* hero = scene().FindWithTag(Constants::PLAYER_TAG);
  player = Ref<platform::GameObject>(hero);
  // Without a hero this stays empty, and OnTriggerStay then ignores the weapon.
  playerManager = Ref<CharacterManager>(hero ? hero->GetComponent<CharacterManager>() : nullptr);
}

void CrateController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::ARROW_TAG)) return;
  scene().Destroy(other.gameObject());
  platform::Audio::Play(scene(), SoundNames::ARROW_HIT, transform().position().xy());
  TakeHit();
}

// A swing counts on every physics step the blade touches the box while the attack is on.
void CrateController::OnTriggerStay(platform::Collider& other) {
  scene().log().Write("Collider tag: " + other.tag());
  if (!other.CompareTag(Constants::PLAYER_WEAPON_TAG)) return;
  const platform::BoxCollider* box = boxCollider.Get();
  // The weapon has to touch the crate's own box; being reported to this callback is not enough.
  if (!box || !other.IsTouching(*box)) return;
  const CharacterManager* hero = playerManager.Get();
  // A blade merely resting against the crate does no damage; the hero must be attacking.
  if (!hero || !hero->isAttackPressed) return;
  scene().log().Write("Enter here in colliding with crate");
  platform::Audio::Play(scene(), SoundNames::SWORD_HIT, transform().position().xy());
  TakeHit();
}

// With 100 health and 50 per hit, the first hit leaves 50 and returns, and the second reaches 0
// and breaks the crate. A third, during the fade, goes to -50 and calls Break again without the
// sound.
void CrateController::TakeHit() {
  // Read before the subtraction, so that only the hit that uses up the health plays the break
  // sound.
  const bool whole = fullHealth > 0;
  fullHealth -= hitReducedHealth;
  if (fullHealth > 0) return;
  if (whole) platform::Audio::Play(scene(), SoundNames::CRATE_BREAK, transform().position().xy());
  Break();
}

// Runs again on every hit after the first break: only the fade speeds up, since the
// generator bursts once and the rest is already in its broken state.
void CrateController::Break() {
  if (platform::SpriteAnimation* clip = anim.Get()) clip->SetEnabled(true);
  if (platform::GameObject* generator = coinGenerator.Get()) generator->SetActive(true);
  if (platform::GameObject* effect = explosionParticles.Get()) effect->SetActive(true);
  // Each call adds a routine working on the same opacity: with two running, it drops by 0.2
  // instead of 0.1 every 0.2 s.
  StartRoutine(FADE_STEP_SECONDS, [this] { DisableCrate(); });
  // The hero can now walk through. A trigger box no longer holds the crate up either, so the body
  // is made static to keep it from falling.
  if (platform::BoxCollider* box = boxCollider.Get()) box->SetTrigger(true);
  if (auto* body = gameObject().GetComponent<platform::Body>()) body->SetBodyType(platform::BodyType::STATIC);
}

// A single routine takes opacity from 1 to about 0 in ten steps of 0.2 s, so the crate is gone
// roughly 2 s after it breaks.
void CrateController::DisableCrate() {
  opacity -= FADE_STEP;
  // The colour is written whole, so any tint on the sprite gives way to plain white at the first
  // step.
  if (platform::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = {1, 1, 1, opacity};
  if (opacity > 0) {
    StartRoutine(FADE_STEP_SECONDS, [this] { DisableCrate(); });
  } else {
    scene().Destroy(gameObject());
  }
}

void CrateController::Validate(platform::Validator& validator) const {
  if (!gameObject().GetComponent<platform::BoxCollider>()) {
    validator.Fault(*this, "boxCollider", "the crate needs its own BoxCollider");
  }
  if (!gameObject().GetComponent<platform::Body>()) validator.Fault(*this, "", "the crate needs a Body");
  // Break works by switching parts on, so each has to start switched off. A generator active from
  // the start would spill its coins from an intact crate.
  if (const platform::GameObject* generator = coinGenerator.Get()) {
    if (generator->activeSelf()) validator.Fault(*this, "coinGenerator", "must be inactive until the crate breaks");
    if (!generator->GetComponent<CoinGenerator>()) {
      validator.Fault(*this, "coinGenerator", "names an object without a CoinGenerator");
    }
  }
  if (const platform::GameObject* effect = explosionParticles.Get(); effect && effect->activeSelf()) {
    validator.Fault(*this, "explosionParticles", "must be inactive until the crate breaks");
  }
  if (const platform::SpriteAnimation* clip = anim.Get(); clip && clip->enabled()) {
    validator.Fault(*this, "anim", "must be disabled until the crate breaks");
  }
}

}  // namespace game
