/*
 * Looks up the hero, its animator and the game manager once at start, and gives derived hazards
 * one shared Kill that plays the death and fails the level.
 */
#include "level/HazardController.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/rig/RigAnimator.h"

namespace game {

void HazardController::Start() {
  platform::GameObject* manager = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  gameManager = platform::Ref<GameManager>(manager ? manager->GetComponent<GameManager>() : nullptr);
  player = platform::Ref<platform::GameObject>(scene().FindWithTag(Constants::PLAYER_TAG));
  anim = platform::Ref<platform::RigAnimator>(player ? player->GetComponent<platform::RigAnimator>() : nullptr);
}

void HazardController::Kill(const std::string& line, bool logFirst) {
  GameManager* manager = gameManager.Get();
  // The manager's state is the only record of an earlier death, so without a manager this guard
  // does not apply.
  if (manager && manager->gameState == GameState::LEVEL_FAILED) return;
  if (logFirst) scene().log().Write(line);
  if (anim) anim->Die();
  if (!logFirst) scene().log().Write(line);
  if (manager) manager->LevelFailed();
}

}  // namespace game
