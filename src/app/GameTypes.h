#pragma once

namespace platform {
class TypeRegistry;
}

namespace cavekey {

// The game's own behaviours, registered next to the engine's: each folder of the game
// registers its own.
void RegisterGameTypes(platform::TypeRegistry& registry);
void RegisterGameTypes();

}  // namespace cavekey
