#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The level objects' behaviours, by the names content uses for them.
void RegisterLevelTypes(platform::TypeRegistry& registry);

}  // namespace game
