/*
 * Fills the type registry with the level behaviours, pairing each class with the string that
 * content uses to ask for it. It only registers: no behaviour is created here. A new level
 * behaviour needs its include above and its own Add call below.
 */
#include "level/LevelTypes.h"

#include "level/CaveDoorController.h"
#include "level/CheckpointController.h"
#include "level/CheckpointKeeper.h"
#include "level/ChestController.h"
#include "level/CoinController.h"
#include "level/CoinGenerator.h"
#include "level/ControlSign.h"
#include "level/CrateController.h"
#include "level/DoorController.h"
#include "level/KeyController.h"
#include "level/KillZoneController.h"
#include "level/LeverController.h"
#include "level/MovingPlatformController.h"
#include "level/PlatformRail.h"
#include "level/ObstacleController.h"
#include "level/ObstacleRotate.h"
#include "level/PlayerEnterPointController.h"
#include "level/SecretController.h"
#include "level/SpikesController.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The strings are separate from the C++ class names, though spelled alike. Renaming a class does
// not rename its entry, and changing a string breaks content that still uses the old one.
void RegisterLevelTypes(platform::TypeRegistry& registry) {
  // Crates and coins, chest and key, the cave door.
  registry.Add<CrateController>("CrateController");
  registry.Add<CoinGenerator>("CoinGenerator");
  registry.Add<CoinController>("CoinController");
  registry.Add<ChestController>("ChestController");
  registry.Add<KeyController>("KeyController");
  registry.Add<CheckpointController>("CheckpointController");
  registry.Add<CheckpointKeeper>("CheckpointKeeper");
  registry.Add<SecretController>("SecretController");
  registry.Add<CaveDoorController>("CaveDoorController");
  registry.Add<PlayerEnterPointController>("PlayerEnterPointController");
  // Levers and doors, hazards, moving platforms.
  registry.Add<LeverController>("LeverController");
  registry.Add<DoorController>("DoorController");
  // The three hazards are entered one by one; their base, HazardController, has no entry, as it
  // only supplies the shared lookups and the kill.
  registry.Add<SpikesController>("SpikesController");
  registry.Add<ObstacleController>("ObstacleController");
  registry.Add<KillZoneController>("KillZoneController");
  // Describes no fields, but still needs its entry so that content can name it.
  registry.Add<ObstacleRotate>("ObstacleRotate");
  registry.Add<MovingPlatformController>("MovingPlatformController");
  registry.Add<PlatformRail>("PlatformRail");
  // Signs that teach the controls.
  registry.Add<ControlSign>("ControlSign");
}

}  // namespace game
