#pragma once

#include <array>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/render/Geometry.h"

namespace platform {

// Four destination corners in pixels, in the order of the source image's
// top-left, top-right, bottom-right, bottom-left. Swapping corners flips.
struct Quad {
  std::array<Vec2, 4> corners{};

  static constexpr Quad FromRect(const RectF& r) {
    return {{Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.Right(), r.Bottom()}, Vec2{r.x, r.Bottom()}}};
  }

  constexpr Quad FlippedX() const { return {{corners[1], corners[0], corners[3], corners[2]}}; }
  constexpr Quad FlippedY() const { return {{corners[3], corners[2], corners[1], corners[0]}}; }

  // Rotation is clockwise on screen for positive radians (y points down).
  Quad Rotated(Vec2 centre, float radians) const {
    float c = std::cos(radians);
    float s = std::sin(radians);
    Quad out;
    for (int i = 0; i < 4; ++i) {
      float dx = corners[i].x - centre.x;
      float dy = corners[i].y - centre.y;
      out.corners[i] = {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
    }
    return out;
  }
};

}  // namespace platform
