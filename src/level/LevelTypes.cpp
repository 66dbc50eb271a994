#include "level/LevelTypes.h"

#include "level/ControlSign.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterLevelTypes(platform::TypeRegistry& registry) { registry.Add<ControlSign>("ControlSign"); }

}  // namespace game
