#pragma once

namespace cavekey {

// The game's own behaviours, registered next to the engine's.
void RegisterGameTypes();

}  // namespace cavekey
