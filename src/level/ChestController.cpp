/*
 * Opens the chest once, on the hero's first contact: the clip and the sound start at once, and a
 * routine activates the key after KEY_DELAY. Validate checks the closed state that this relies on,
 * with the clip disabled and the key inactive.
 */
#include "level/ChestController.h"

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "level/KeyController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteAnimation.h"

namespace game {

void ChestController::Describe(platform::TypeBuilder<ChestController>& t) {
  t.Field("chestAnimator", &ChestController::chestAnimator);
  t.Field("keyObject", &ChestController::keyObject);
  t.Private("isOpen", &ChestController::isOpen);
}

void ChestController::OnCollisionEnter(platform::Collision& collision) {
  // isOpen turns away later bumps, which would otherwise replay the sound and start another
  // routine.
  if (!collision.gameObject || !collision.gameObject->CompareTag(Constants::PLAYER_TAG) || isOpen) return;
  scene().log().Write("Chest collision tag: " + collision.gameObject->tag);
  if (platform::SpriteAnimation* clip = chestAnimator.Get()) clip->SetEnabled(true);
  StartRoutine(KEY_DELAY, [this] { EnableKey(); });
  platform::Audio::Play(scene(), SoundNames::CHEST_OPEN, transform().position().xy());
  isOpen = true;
}

// The key then waits out its own COLLIDER_DELAY, so it can be taken about 0.9 + 0.3 = 1.2 s after
// the bump.
void ChestController::EnableKey() {
  if (platform::GameObject* key = keyObject.Get()) key->SetActive(true);
}

void ChestController::Validate(platform::Validator& validator) const {
  if (const platform::GameObject* key = keyObject.Get()) {
    // A key already active would show beside a closed chest, and EnableKey would have nothing left
    // to change.
    if (key->activeSelf()) validator.Fault(*this, "keyObject", "the key must be hidden until the chest opens");
    if (!key->GetComponent<KeyController>())
      validator.Fault(*this, "keyObject", "names an object without a KeyController");
  }
  if (const platform::SpriteAnimation* clip = chestAnimator.Get(); clip && clip->enabled()) {
    validator.Fault(*this, "chestAnimator", "must be disabled until the chest opens");
  }
}

}  // namespace game
