/*
 * Lets the hero pick up the key: Start begins a short delay that ends by enabling the pickup box,
 * and entering that box sets hasKey, the flag CaveDoorController reads before it opens.
 */
#include "level/KeyController.h"

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/physics/BoxCollider.h"
#include "player/CharacterManager.h"

namespace game {

void KeyController::Describe(platform::TypeBuilder<KeyController>& t) {
  t.Field("boxCollider", &KeyController::boxCollider);
  t.Private("player", &KeyController::player);
  t.Private("characterManager", &KeyController::characterManager);
}

void KeyController::Start() {
  platform::GameObject* hero = scene().FindWithTag(Constants::PLAYER_TAG);
  player = platform::Ref<platform::GameObject>(hero);
  characterManager = platform::Ref<CharacterManager>(hero ? hero->GetComponent<CharacterManager>() : nullptr);
  // Until the delay ends, the disabled box keeps a hero standing at the chest from taking the key
  // the moment it appears.
  StartRoutine(COLLIDER_DELAY, [this] { EnableKeyCollider(); });
}

void KeyController::EnableKeyCollider() {
  if (platform::BoxCollider* box = boxCollider.Get()) box->SetEnabled(true);
}

void KeyController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  if (CharacterManager* hero = characterManager.Get()) hero->hasKey = true;
  platform::Audio::Play(scene(), SoundNames::KEY_PICKUP, transform().position().xy());
  // Hides the key and takes its box out of play, so the pickup and its sound happen once.
  gameObject().SetActive(false);
}

void KeyController::Validate(platform::Validator& validator) const {
  const platform::BoxCollider* box = boxCollider.Get();
  if (!box) return;
  // The pickup is handled in OnTriggerEnter, so a solid box would block the hero and not give the
  // key.
  if (!box->isTrigger()) validator.Fault(*this, "boxCollider", "the key's pickup box must be a trigger");
  if (box->enabled()) validator.Fault(*this, "boxCollider", "must be disabled until the key shows");
}

}  // namespace game
