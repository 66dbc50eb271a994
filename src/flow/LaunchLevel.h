#pragma once

namespace game {

// The level a run was asked to start at (`--level N`, for testing and level design).
// The runtime owns it, so it outlives the scene's reloads: a restart replays the level
// being played and an exit's Play goes back to it, without touching the stored progress
// until Next stores it the usual way.
struct LaunchLevel {
  // The level to play, from 0; negative when the run plays the stored level.
  int index = -1;
  // The first start goes straight into the level, as if Play had been pressed.
  bool playAtOnce = true;
};

}  // namespace game
