#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Outlines of the solid cells of a tile grid as merged loops for GroundCollider.
class TileOutline {
 public:
  // solid[row * width + column], row 0 at the top as in Tiled. origin is the world
  // position of the top-left corner of cell (0, 0); rows go down (y decreases).
  // Each loop is closed (its first point repeated at the end) with no other repeated
  // or collinear points; loops around solid run counter-clockwise, around holes
  // clockwise, so the solid side is always on the left.
  static std::vector<std::vector<Vec2>> Build(const std::vector<bool>& solid, int width, int height, float tileSize,
                                              Vec2 origin);
};

}  // namespace platform
