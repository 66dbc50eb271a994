/*
 * Fills a type registry with the behaviours of the five game folders: the registry passed in or,
 * for the overload without arguments, the shared instance.
 */
#include "app/GameTypes.h"

#include "enemies/EnemyTypes.h"
#include "flow/FlowTypes.h"
#include "level/LevelTypes.h"
#include "platform/core/TypeRegistry.h"
#include "player/PlayerTypes.h"
#include "scenery/SceneryTypes.h"

namespace cavekey {

void RegisterGameTypes(platform::TypeRegistry& registry) {
  game::RegisterFlowTypes(registry);
  game::RegisterPlayerTypes(registry);
  game::RegisterEnemyTypes(registry);
  game::RegisterLevelTypes(registry);
  game::RegisterSceneryTypes(registry);
}

void RegisterGameTypes() { RegisterGameTypes(platform::TypeRegistry::Instance()); }

}  // namespace cavekey
