#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The game flow's behaviours, by the names content uses for them.
void RegisterFlowTypes(platform::TypeRegistry& registry);

}  // namespace game
