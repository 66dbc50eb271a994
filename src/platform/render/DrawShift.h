#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

// How far an object is drawn from where logic has it: a turn about a pivot, then an
// offset. Physics interpolation produces it; the identity for everything else.
struct DrawShift {
  Vec2 offset;
  Vec2 pivot;
  float cos = 1;
  float sin = 0;

  static DrawShift Make(Vec2 offset, Vec2 pivot, float degrees) {
    return {offset, pivot, std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
  }
  bool IsIdentity() const { return offset == Vec2{} && sin == 0 && cos == 1; }
  Vec2 Apply(Vec2 p) const {
    if (sin == 0 && cos == 1) return p + offset;
    const Vec2 d = p - pivot;
    return Vec2{pivot.x + d.x * cos - d.y * sin, pivot.y + d.x * sin + d.y * cos} + offset;
  }
};

}  // namespace platform
