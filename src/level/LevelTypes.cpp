#include "level/LevelTypes.h"

#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterLevelTypes(platform::TypeRegistry& registry) { (void)registry; }

}  // namespace game
