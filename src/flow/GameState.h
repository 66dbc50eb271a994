#pragma once

#include <cstdint>

#include "platform/core/EnumMembers.h"

namespace game {

// The state of the game flow; stored and dumped as its number.
enum class GameState : int32_t {
  LEVEL_WIN = 0,
  LEVEL_FAILED = 1,
  PAUSED = 2,
  // Declared for completeness; resuming returns to PLAYING.
  RESUMED = 3,
  PLAYING = 4,
  STARTING = 5,
};

}  // namespace game

template <>
struct platform::EnumMembers<game::GameState> {
  static constexpr game::GameState VALUES[] = {game::GameState::LEVEL_WIN, game::GameState::LEVEL_FAILED,
                                               game::GameState::PAUSED,    game::GameState::RESUMED,
                                               game::GameState::PLAYING,   game::GameState::STARTING};
};
