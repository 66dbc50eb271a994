#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Splits polygons into the convex pieces Box2D takes.
class ConvexDecomposition {
 public:
  // A simple polygon of either winding into counter-clockwise convex pieces of at most
  // maxVertices each. Repeated and collinear points are dropped; a degenerate polygon
  // gives nothing; a self-crossing one falls back to its convex hull.
  static std::vector<std::vector<Vec2>> Split(const std::vector<Vec2>& polygon, size_t maxVertices = 8);
  static float SignedArea(const std::vector<Vec2>& polygon);
  static bool IsConvex(const std::vector<Vec2>& ccwPolygon);
  static std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
};

}  // namespace platform
