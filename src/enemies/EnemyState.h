#pragma once

#include <cstdint>

namespace game {

// The last phase a melee enemy entered; a record only, nothing reads it back.
enum class ENEMY_STATE : int32_t {
  IDLE = 0,
  WALKING = 1,
  ATTACKING = 2,
  HITTED = 3,
  DEAD = 4,
};

}  // namespace game
