#pragma once

#include "platform/core/Math.h"

namespace platform {

// A rectangle in canvas units: origin at the canvas' bottom-left corner, y up.
struct CanvasRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool operator==(const CanvasRect&) const = default;
};

}  // namespace platform
