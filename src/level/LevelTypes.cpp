#include "level/LevelTypes.h"

#include "platform/core/TypeRegistry.h"
// --- Levers, doors, hazards and moving platforms ---
#include "level/DoorController.h"
#include "level/LeverController.h"
#include "level/MovingPlatformController.h"
#include "level/ObstacleController.h"
#include "level/ObstacleRotate.h"
#include "level/SpikesController.h"
// --- end: levers, doors, hazards and moving platforms ---

namespace game {

void RegisterLevelTypes(platform::TypeRegistry& registry) {
  // --- Levers, doors, hazards and moving platforms ---
  registry.Add<LeverController>("LeverController");
  registry.Add<DoorController>("DoorController");
  registry.Add<SpikesController>("SpikesController");
  registry.Add<ObstacleController>("ObstacleController");
  registry.Add<ObstacleRotate>("ObstacleRotate");
  registry.Add<MovingPlatformController>("MovingPlatformController");
  // --- end: levers, doors, hazards and moving platforms ---
}

}  // namespace game
