/*
 * Holds the parts of field loading and dumping that need the scene or share number checks. The
 * loaders parse into local values and assign the field only once the whole input has passed, so a
 * refused value leaves the field as it was. Fault texts go into the load context, and the false
 * returned by Fail is handed straight up.
 */
#include "platform/core/FieldTraits.h"

#include <cstdlib>

#include "platform/core/ContentRange.h"
#include "platform/core/FloatText.h"
#include "platform/core/Scene.h"

namespace platform {

std::string DumpContext::PathOf(const GameObject* object) const { return scene.PathOf(*object); }

GameObject* LoadContext::Resolve(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return scene.FindByPath(path);
  return scene.FindByPath(path, root);
}

Json FloatToJson(float value) {
  // JSON has no NaN or infinity, so these are dumped as null.
  if (!std::isfinite(value)) return nullptr;
  // The float's shortest text, read as a double, so the dump shows 0.1 rather than 0.100000001.
  return std::strtod(FloatText(value).c_str(), nullptr);
}

std::string NotAMember(const Json& value, const int64_t* members, size_t count) {
  std::string text = "expected one of ";
  for (size_t i = 0; i < count; ++i) text += (i ? ", " : "") + std::to_string(members[i]);
  return text + " (got " + value.dump() + ")";
}

namespace {

bool OutOfRange(LoadContext& ctx) {
  return ctx.Fail("number out of range (-" + std::to_string(static_cast<int>(MAX_CONTENT_MAGNITUDE)) + " to " +
                  std::to_string(static_cast<int>(MAX_CONTENT_MAGNITUDE)) + ")");
}

// Fills out from the front, and entries the list does not reach keep the caller's defaults. A
// fault midway leaves out partly written, so callers pass a local array.
bool LoadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    return ctx.Fail("expected a list of " + std::to_string(minCount) +
                    (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return ctx.Fail("expected a list of numbers");
    // Checked as a double, before narrowing: a value such as 1e300 does not fit in a float.
    if (!InContentRange(j[i].get<double>())) return OutOfRange(ctx);
    out[i] = static_cast<float>(j[i].get<double>());
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool FieldTraits<float>::Load(float& v, const Json& j, LoadContext& ctx) {
  if (!j.is_number()) return ctx.Fail("expected a number");
  if (!InContentRange(j.get<double>())) return OutOfRange(ctx);
  v = static_cast<float>(j.get<double>());
  return true;
}

bool FieldTraits<Vec2>::Load(Vec2& v, const Json& j, LoadContext& ctx) {
  float f[2] = {0, 0};
  if (!LoadFloats(j, f, 2, 2, ctx)) return false;
  v = {f[0], f[1]};
  return true;
}

bool FieldTraits<Vec3>::Load(Vec3& v, const Json& j, LoadContext& ctx) {
  float f[3] = {0, 0, 0};
  // The third number may be left out, and z is then 0.
  if (!LoadFloats(j, f, 2, 3, ctx)) return false;
  v = {f[0], f[1], f[2]};
  return true;
}

bool FieldTraits<Color>::Load(Color& v, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    // These two lengths leave 6 or 8 digits after the #, so the loop below can read them in pairs
    // without passing the end.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return ctx.Fail("expected a colour \"#rrggbb\"");
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
      const int hi = HexDigit(text[i]);
      const int lo = HexDigit(text[i + 1]);
      if (hi < 0 || lo < 0) return ctx.Fail("expected a colour \"#rrggbb\"");
      // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; without a fourth pair alpha
      // stays 1.
      channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    v = {channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
  float f[4] = {1, 1, 1, 1};
  if (!LoadFloats(j, f, 3, 4, ctx)) return false;
  v = {f[0], f[1], f[2], f[3]};
  return true;
}

}  // namespace platform
