#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The scenery's behaviours, by the names content uses for them.
void RegisterSceneryTypes(platform::TypeRegistry& registry);

}  // namespace game
