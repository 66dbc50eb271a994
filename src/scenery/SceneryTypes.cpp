#include "scenery/SceneryTypes.h"

#include "platform/core/TypeRegistry.h"
#include "scenery/BackgroundLoop.h"

namespace game {

void RegisterSceneryTypes(platform::TypeRegistry& registry) { registry.Add<BackgroundLoop>("BackgroundLoop"); }

}  // namespace game
