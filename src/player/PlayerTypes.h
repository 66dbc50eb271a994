#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The hero's behaviours, by the names content uses for them.
void RegisterPlayerTypes(platform::TypeRegistry& registry);

}  // namespace game
