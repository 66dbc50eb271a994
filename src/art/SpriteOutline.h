#pragma once

#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/SpriteImage.h"

namespace game::art {

// The collision outline of a sprite: a convex polygon around its visible pixels, in world
// units relative to the pivot, y up, counter-clockwise, 3..8 points (what Box2D accepts).
class SpriteOutline {
 public:
  static constexpr int MAX_POINTS = 8;
  // Pixels at or below this alpha (0..255) do not count as visible (about 0.1).
  static constexpr int ALPHA_THRESHOLD = 25;

  // Empty when the sprite has no visible pixels.
  static std::vector<Point> Compute(const SpriteImage& image, const SpriteDesc& desc);
  // Empty when the polygon is fit for Box2D, otherwise what is wrong.
  static std::string Check(const std::vector<Point>& polygon);
};

}  // namespace game::art
