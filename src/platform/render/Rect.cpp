/*
 * Reads a rectangle from JSON, either an array of four numbers or an object with four named
 * fields, and reports anything else through the load context.
 */
#include "platform/render/Rect.h"

#include <cmath>

namespace platform {

namespace {

bool ReadFinite(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double value = j.get<double>();
  if (!std::isfinite(value)) return false;
  out = static_cast<float>(value);
  return true;
}

}  // namespace

bool FieldTraits<Rect>::Load(Rect& v, const Json& j, LoadContext& ctx) {
  // Filled apart from v, so a failed load leaves the caller's rectangle as it was.
  Rect read;
  bool ok = false;
  if (j.is_array() && j.size() == 4) {
    ok = ReadFinite(j[0], read.x) && ReadFinite(j[1], read.y) && ReadFinite(j[2], read.width) &&
         ReadFinite(j[3], read.height);
  } else if (j.is_object() && j.contains("x") && j.contains("y") && j.contains("width") && j.contains("height")) {
    ok = ReadFinite(j["x"], read.x) && ReadFinite(j["y"], read.y) && ReadFinite(j["width"], read.width) &&
         ReadFinite(j["height"], read.height);
  }
  if (!ok) return ctx.Fail("expected a rectangle [x, y, width, height]");
  // Zero passes and loads as a rectangle that Empty() reports as none.
  if (read.width < 0 || read.height < 0) return ctx.Fail("a rectangle cannot have a negative size");
  v = read;
  return true;
}

}  // namespace platform
