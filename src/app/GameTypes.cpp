#include "app/GameTypes.h"

#include "flow/GameTypes.h"
#include "platform/core/TypeRegistry.h"

namespace cavekey {

void RegisterGameTypes() { game::RegisterGameTypes(platform::TypeRegistry::Instance()); }

}  // namespace cavekey
