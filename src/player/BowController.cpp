/*
 * Gives the hero the bow on touch. Start looks up the tagged player and its CharacterManager;
 * OnTriggerEnter uses that reference to change weapon, then stores the choice, plays a sound and
 * destroys the pickup.
 */
#include "player/BowController.h"

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/physics/Collider.h"
#include "player/CharacterManager.h"

namespace game {

void BowController::Describe(platform::TypeBuilder<BowController>& t) {
  t.Private("player", &BowController::player);
  t.Private("characterManager", &BowController::characterManager);
}

void BowController::Start() {
  platform::GameObject* found = scene().FindWithTag(Constants::PLAYER_TAG);
  player = platform::Ref<platform::GameObject>(found);
  characterManager = platform::Ref<CharacterManager>(found ? found->GetComponent<CharacterManager>() : nullptr);
}

void BowController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  if (CharacterManager* hero = characterManager.Get()) hero->ChangeWeapon();
  // CharacterManager::Start calls ChangeWeapon when it reads 1 here, which is how the bow outlasts
  // this level.
  scene().settings().SetInt(Constants::SELECTED_WEAPON, 1);
  platform::Audio::Play(scene(), SoundNames::BOW_PICKUP, transform().position().xy());
  scene().Destroy(gameObject());
}

}  // namespace game
