#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The enemies' behaviours, by the names content uses for them.
void RegisterEnemyTypes(platform::TypeRegistry& registry);

}  // namespace game
