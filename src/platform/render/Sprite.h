#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Geometry.h"

namespace platform {

// Nine-slice insets in source pixels.
struct SpriteBorder {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
  constexpr bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

// A named picture on one atlas page.
struct Sprite {
  std::string name;
  int page = 0;
  // Pixels on the page, origin top-left.
  RectI rect;
  // Fraction of the size, measured from the sprite's bottom-left corner.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  SpriteBorder border;
  // Convex, counter-clockwise, world units (y up) relative to the pivot.
  std::vector<Vec2> outline;
  // rect size divided by pixelsPerUnit.
  Vec2 worldSize;

  // The sprite's rectangle in world units around its pivot, counter-clockwise.
  std::vector<Vec2> BoxOutline() const {
    float left = -pivot.x * worldSize.x;
    float bottom = -pivot.y * worldSize.y;
    float right = left + worldSize.x;
    float top = bottom + worldSize.y;
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  }
};

}  // namespace platform
