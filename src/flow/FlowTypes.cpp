#include "flow/FlowTypes.h"

#include "flow/AdsManager.h"
#include "flow/CharacterSelectController.h"
#include "flow/FailurePanelController.h"
#include "flow/GameManager.h"
#include "flow/GameMusic.h"
#include "flow/PauseOnFocusLoss.h"
#include "flow/SettingsPanelController.h"
#include "flow/WinPanelController.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterFlowTypes(platform::TypeRegistry& registry) {
  registry.Add<GameManager>("GameManager");
  registry.Add<AdsManager>("AdsManager");
  registry.Add<CharacterSelectController>("CharacterSelectController");
  registry.Add<PauseOnFocusLoss>("PauseOnFocusLoss");
  registry.Add<WinPanelController>("WinPanelController");
  registry.Add<FailurePanelController>("FailurePanelController");
  registry.Add<GameMusic>("GameMusic");
  registry.Add<SettingsPanelController>("SettingsPanelController");
}

}  // namespace game
