/*
 * Carries one hit's data by value; collider stays null until filled in.
 */
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

}  // namespace platform
