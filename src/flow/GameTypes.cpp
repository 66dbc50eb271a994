/*
 * Adds the behaviour classes listed here to the registry it is given, each under a string equal to
 * its class name.
 */
#include "flow/GameTypes.h"

#include "flow/AdsManager.h"
#include "flow/CharacterSelectController.h"
#include "flow/GameManager.h"
#include "flow/PauseOnFocusLoss.h"
#include "flow/WinPanelController.h"
#include "platform/core/TypeRegistry.h"
#include "player/ArrowController.h"
#include "player/ArrowList.h"
#include "player/BowController.h"
#include "player/CharacterController2D.h"
#include "player/CharacterManager.h"
#include "player/PlayerHealthManager.h"

namespace game {

// The names are plain literals, independent of the C++ identifiers. Renaming a class leaves its
// registered name alone, while editing a string changes the name the type is found by, so content
// that uses the old one must change with it.
void RegisterGameTypes(platform::TypeRegistry& registry) {
  registry.Add<GameManager>("GameManager");
  registry.Add<AdsManager>("AdsManager");
  registry.Add<CharacterSelectController>("CharacterSelectController");
  registry.Add<PauseOnFocusLoss>("PauseOnFocusLoss");
  registry.Add<WinPanelController>("WinPanelController");
  registry.Add<CharacterController2D>("CharacterController2D");
  registry.Add<CharacterManager>("CharacterManager");
  registry.Add<PlayerHealthManager>("PlayerHealthManager");
  registry.Add<ArrowController>("ArrowController");
  registry.Add<BowController>("BowController");
  registry.Add<ArrowList>("ArrowList");
}

}  // namespace game
