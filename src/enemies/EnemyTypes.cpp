#include "enemies/EnemyTypes.h"

#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterEnemyTypes(platform::TypeRegistry& registry) { (void)registry; }

}  // namespace game
