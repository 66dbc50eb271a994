#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One piece of a collider's geometry in its object's local space (before scale).
// Circles use points[0] as the centre; polygons may be concave or long (they are
// split into convex pieces); chains are open polylines or closed loops.
struct ColliderShape {
  enum class Kind { CIRCLE, POLYGON, CHAIN };
  Kind kind = Kind::POLYGON;
  std::vector<Vec2> points;
  float radius = 0;
  bool loop = false;
};

}  // namespace platform
