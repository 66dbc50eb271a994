/*
 * Finds the hero's CharacterManager once at the start and calls its ReduceHealth whenever a
 * collider with the player tag enters the trigger.
 */
#include "enemies/EnemyPrimaryWeaponController.h"

#include "flow/Constants.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "player/CharacterManager.h"

namespace game {

void EnemyPrimaryWeaponController::Describe(platform::TypeBuilder<EnemyPrimaryWeaponController>& t) {
  t.Private("player", &EnemyPrimaryWeaponController::player);
  t.Private("characterManager", &EnemyPrimaryWeaponController::characterManager);
}

void EnemyPrimaryWeaponController::Start() {
  platform::GameObject* found = scene().FindWithTag(Constants::PLAYER_TAG);
  player = platform::Ref<platform::GameObject>(found);
  characterManager = platform::Ref<CharacterManager>(found ? found->GetComponent<CharacterManager>() : nullptr);
}

void EnemyPrimaryWeaponController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  // The reference is null when no hero was found at the start, and the touch then costs nothing.
  if (CharacterManager* hero = characterManager.Get()) hero->ReduceHealth();
}

}  // namespace game
