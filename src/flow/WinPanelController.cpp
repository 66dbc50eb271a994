/*
 * Each time the panel is enabled, it finds the game manager by tag, asks whether this is the last
 * level, and sets the button and the message to opposite states.
 */
#include "flow/WinPanelController.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

void WinPanelController::Describe(platform::TypeBuilder<WinPanelController>& t) {
  t.Field("nextButton", &WinPanelController::nextButton);
  t.Field("lastLevelMessage", &WinPanelController::lastLevelMessage);
  t.Operation("Refresh", &WinPanelController::Refresh);
}

void WinPanelController::OnEnable() { Refresh(); }

void WinPanelController::Refresh() {
  const platform::GameObject* holder = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  const GameManager* manager = holder ? holder->GetComponent<GameManager>() : nullptr;
  // With no manager in the scene this is false, so the next button is offered.
  const bool last = manager && manager->IsLastLevel();
  if (platform::GameObject* next = nextButton.Get()) next->SetActive(!last);
  if (platform::GameObject* message = lastLevelMessage.Get()) message->SetActive(last);
}

}  // namespace game
