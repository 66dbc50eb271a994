/*
 * Plain value types for sizes and rectangles. In the integer rectangle Right and Bottom are one
 * past the last pixel, and Intersect depends on that to clip one area to another.
 */
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace platform {

// Screen-space types: pixels, origin top-left, y down.

// A point on screen; the same type as the core's world points.
using PointF = Vec2;

struct SizeI {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const SizeI&) const = default;
};

struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y + h; }
  constexpr bool operator==(const RectF&) const = default;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr int Right() const { return x + w; }
  constexpr int Bottom() const { return y + h; }
  constexpr bool Empty() const { return w <= 0 || h <= 0; }
  constexpr bool operator==(const RectI&) const = default;

  // {0, 0, 10, 10} and {6, 8, 10, 10} give {6, 8, 4, 2}. Rectangles that only touch or lie apart
  // give zero width and height, not negative ones, so loops over the result do nothing.
  constexpr RectI Intersect(const RectI& o) const {
    int left = std::max(x, o.x);
    int top = std::max(y, o.y);
    int right = std::min(Right(), o.Right());
    int bottom = std::min(Bottom(), o.Bottom());
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
  }
};

}  // namespace platform
