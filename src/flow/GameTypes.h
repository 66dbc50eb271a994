#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// Every behaviour of the game, by the name content uses for it.
void RegisterGameTypes(platform::TypeRegistry& registry);

}  // namespace game
