#pragma once

#include <cstdint>

#include "platform/core/EnumMembers.h"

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

template <>
struct platform::EnumMembers<game::ENEMY_STATE> {
  static constexpr game::ENEMY_STATE VALUES[] = {game::ENEMY_STATE::IDLE, game::ENEMY_STATE::WALKING,
                                                 game::ENEMY_STATE::ATTACKING, game::ENEMY_STATE::HITTED,
                                                 game::ENEMY_STATE::DEAD};
};
