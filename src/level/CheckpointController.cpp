/*
 * Raises a checkpoint's flag by one of two paths that share ShowRaised. The hero's touch shows the
 * flag, plays the sound and tells the keeper, while a Continue calls ShowRaised alone. isRaised
 * makes the touch path run once, and Validate checks that the flag and its effect start out
 * unraised.
 */
#include "level/CheckpointController.h"

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "level/CheckpointKeeper.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteAnimation.h"

namespace game {

void CheckpointController::Describe(platform::TypeBuilder<CheckpointController>& t) {
  t.Field("flagAnimation", &CheckpointController::flagAnimation);
  t.OptionalField("raiseEffect", &CheckpointController::raiseEffect);
  t.Private("isRaised", &CheckpointController::isRaised);
}

void CheckpointController::Validate(platform::Validator& validator) const {
  const platform::SpriteAnimation* animation = flagAnimation.Get();
  if (animation && animation->enabled()) {
    validator.Fault(*this, "flagAnimation", "starts enabled, so the flag shows raised before the hero comes");
  }
  // The animation may sit on the checkpoint's own object or under it; the first test lets the
  // object itself through.
  if (animation && &animation->gameObject() != &gameObject() && !animation->transform().IsChildOf(transform())) {
    validator.Fault(*this, "flagAnimation", "must be on the checkpoint or under it");
  }
  const platform::GameObject* effect = raiseEffect.Get();
  if (effect && effect->activeSelf()) {
    validator.Fault(*this, "raiseEffect", "starts shown; it should wait, hidden, for the flag to rise");
  }
}

void CheckpointController::OnTriggerEnter(platform::Collider& other) {
  if (isRaised || !other.gameObject().CompareTag(Constants::PLAYER_TAG)) return;
  ShowRaised();
  platform::Audio::Play(scene(), SoundNames::CHECKPOINT, transform().position().xy());
  const platform::GameObject* holder = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  // Without a keeper beside the game manager the flag still rises, but nothing is stored.
  if (auto* keeper = holder ? holder->GetComponent<CheckpointKeeper>() : nullptr) keeper->FlagRaised(*this);
}

void CheckpointController::ShowRaised() {
  // Set here rather than in OnTriggerEnter, so a hero placed at a flag by Continue doesn't raise
  // and store it again.
  isRaised = true;
  if (auto* animation = flagAnimation.Get()) animation->SetEnabled(true);
  if (platform::GameObject* effect = raiseEffect.Get()) effect->SetActive(true);
}

}  // namespace game
