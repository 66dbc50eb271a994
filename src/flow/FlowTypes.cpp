/*
 * Ties each flow behaviour's C++ type to the string the registry knows it by.
 */
#include "flow/FlowTypes.h"

#include "flow/AdsManager.h"
#include "flow/CharacterSelectController.h"
#include "flow/EndingPanel.h"
#include "flow/FailureLine.h"
#include "flow/FailurePanelController.h"
#include "flow/GameManager.h"
#include "flow/GameMusic.h"
#include "flow/HeldKeyIcon.h"
#include "flow/LevelCard.h"
#include "flow/LevelMapController.h"
#include "flow/LevelTally.h"
#include "flow/PauseOnFocusLoss.h"
#include "flow/SettingsPanelController.h"
#include "flow/TallyPanel.h"
#include "flow/WinPanelController.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The strings are what content refers to, so renaming a C++ class must leave its string alone. A
// new flow behaviour needs both its include and a line here before content can name it. The
// template argument and the string have to agree, since the compiler does not compare them.
void RegisterFlowTypes(platform::TypeRegistry& registry) {
  registry.Add<GameManager>("GameManager");
  registry.Add<AdsManager>("AdsManager");
  registry.Add<CharacterSelectController>("CharacterSelectController");
  registry.Add<PauseOnFocusLoss>("PauseOnFocusLoss");
  registry.Add<WinPanelController>("WinPanelController");
  registry.Add<FailurePanelController>("FailurePanelController");
  registry.Add<GameMusic>("GameMusic");
  registry.Add<LevelTally>("LevelTally");
  registry.Add<LevelCard>("LevelCard");
  registry.Add<TallyPanel>("TallyPanel");
  registry.Add<HeldKeyIcon>("HeldKeyIcon");
  registry.Add<FailureLine>("FailureLine");
  registry.Add<EndingPanel>("EndingPanel");
  registry.Add<LevelMapController>("LevelMapController");
  registry.Add<SettingsPanelController>("SettingsPanelController");
}

}  // namespace game
