/*
 * Chooses between the Continue button and the hint each time the panel is enabled, by asking the
 * LevelCheckpoints on the object tagged as game manager about the current level. Refresh is
 * registered as an operation too, so the same check can be run again by name.
 */
#include "flow/FailurePanelController.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/LevelCheckpoints.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

void FailurePanelController::Describe(platform::TypeBuilder<FailurePanelController>& t) {
  t.Field("continueButton", &FailurePanelController::continueButton);
  t.OptionalField("noFlagHint", &FailurePanelController::noFlagHint);
  t.Operation("Refresh", &FailurePanelController::Refresh);
}

void FailurePanelController::OnEnable() { Refresh(); }

void FailurePanelController::Refresh() {
  const platform::GameObject* holder = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  const GameManager* manager = holder ? holder->GetComponent<GameManager>() : nullptr;
  const LevelCheckpoints* checkpoints = holder ? holder->GetComponent<LevelCheckpoints>() : nullptr;
  // A missing manager or missing checkpoints count as no flag, so the hint shows instead.
  const bool flag = manager && checkpoints && checkpoints->HasFlag(manager->currentLevelIndex());
  if (platform::GameObject* button = continueButton.Get()) button->SetActive(flag);
  if (platform::GameObject* hint = noFlagHint.Get()) hint->SetActive(!flag);
}

}  // namespace game
