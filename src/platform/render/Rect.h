#pragma once

#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace platform {

// An axis-aligned world rectangle (units, y up). Width or height of zero or less
// means "no rectangle", so an unset level bound constrains nothing.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr bool Empty() const { return !(width > 0) || !(height > 0); }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

// Content writes [x, y, width, height] or {"x", "y", "width", "height"}.
template <>
struct FieldTraits<Rect> : PlainFieldTraits {
  static Json Dump(const Rect& v, const DumpContext&) {
    return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.width), FloatToJson(v.height)});
  }
  static bool Load(Rect& v, const Json& j, LoadContext& ctx);
};

}  // namespace platform
