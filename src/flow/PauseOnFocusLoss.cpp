/*
 * Pauses the game when the window loses focus. Start looks for the manager on its own object first
 * and then by tag; Update polls the input service for the one-frame focus signal.
 */
#include "flow/PauseOnFocusLoss.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace game {

void PauseOnFocusLoss::Describe(platform::TypeBuilder<PauseOnFocusLoss>& t) {
  t.Private("gameManager", &PauseOnFocusLoss::gameManager);
}

void PauseOnFocusLoss::Start() {
  gameManager = gameObject().GetComponent<GameManager>();
  if (!gameManager) {
    if (platform::GameObject* o = scene().FindWithTag(Constants::GAME_MANAGER_TAG)) {
      gameManager = o->GetComponent<GameManager>();
    }
  }
}

void PauseOnFocusLoss::Update() {
  const platform::Input* input = platform::Input::Of(scene());
  GameManager* manager = gameManager.Get();
  if (!input || !manager || !input->focusLostThisFrame()) return;
  // Losing focus in another state, such as PAUSED or LEVEL_WIN, changes nothing.
  if (manager->gameState == GameState::PLAYING) manager->PauseGame();
}

}  // namespace game
