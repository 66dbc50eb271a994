#pragma once

#include <cstdint>

namespace game {

// The hero index: hero figures, pictures and unlocking buttons all use this order.
// Operations pass it as a plain int.
enum class PLAYER_NAMES : int32_t {
  HERO = 0,
  COW_BOY = 1,
  EL_CALVO = 2,
  SANTA = 3,
};

constexpr int32_t HERO_COUNT = 4;

}  // namespace game
