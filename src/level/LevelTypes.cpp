#include "level/LevelTypes.h"

#include "level/CaveDoorController.h"
#include "level/ChestController.h"
#include "level/CoinController.h"
#include "level/CoinGenerator.h"
#include "level/CrateController.h"
#include "level/KeyController.h"
#include "level/PlayerEnterPointController.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterLevelTypes(platform::TypeRegistry& registry) {
  // --- Crates and coins, chest and key, the cave door ---
  registry.Add<CrateController>("CrateController");
  registry.Add<CoinGenerator>("CoinGenerator");
  registry.Add<CoinController>("CoinController");
  registry.Add<ChestController>("ChestController");
  registry.Add<KeyController>("KeyController");
  registry.Add<CaveDoorController>("CaveDoorController");
  registry.Add<PlayerEnterPointController>("PlayerEnterPointController");
  // --- end of crates, chest and cave door ---
}

}  // namespace game
