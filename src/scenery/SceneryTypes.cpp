#include "scenery/SceneryTypes.h"

#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterSceneryTypes(platform::TypeRegistry& registry) { (void)registry; }

}  // namespace game
