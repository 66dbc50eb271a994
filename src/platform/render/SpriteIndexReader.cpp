/*
 * Validates one sprite entry of the atlas index and fills a Sprite from it, stopping at the first
 * fault. The fields are read in order of need: the page gives the bounds for the rectangle, the
 * rectangle and pixelsPerUnit give the world size, and that with the pivot gives the default
 * outline. The small readers above the class methods check JSON type, count and range before
 * converting anything.
 */
#include "platform/render/SpriteIndexReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

// Generous bound so sums of coordinates never overflow an int.
constexpr double MAX_COORDINATE = 1 << 24;

bool ReadNumber(const json& value, double& out) {
  if (!value.is_number()) return false;
  out = value.get<double>();
  return std::isfinite(out);
}

// Judges by value and not by spelling: 12.0 is accepted as 12, while 12.5 is refused. The range
// test comes before the cast, which would be undefined for a number too large for an int.
bool ReadInt(const json& value, int& out) {
  double number = 0;
  if (!ReadNumber(value, number) || number != std::floor(number) || std::fabs(number) > MAX_COORDINATE) return false;
  out = static_cast<int>(number);
  return true;
}

template <std::size_t N>
bool ReadInts(const json& value, int (&out)[N]) {
  // The count must match exactly; missing or extra numbers are both faults. A failure midway
  // leaves out partly written.
  if (!value.is_array() || value.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!ReadInt(value[i], out[i])) return false;
  return true;
}

bool ReadPoint(const json& value, Vec2& out) {
  double x = 0;
  double y = 0;
  if (!value.is_array() || value.size() != 2 || !ReadNumber(value[0], x) || !ReadNumber(value[1], y)) return false;
  // Compared as doubles, before narrowing to float.
  if (std::fabs(x) > MAX_COORDINATE || std::fabs(y) > MAX_COORDINATE) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// Positive when the path o, a, b turns left, negative when it turns right, zero when straight:
// (0,0), (1,0), (1,1) gives 1. The floats are widened first to keep precision in the differences.
double Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

}  // namespace

bool SpriteIndexReader::CheckOutline(std::vector<Vec2>& outline, std::string& error) {
  if (outline.size() < 3) {
    error = "\"outline\" needs at least 3 points";
    return false;
  }
  // Sums to twice the signed area, positive for counter-clockwise points: the unit square from
  // (0,0) through (1,0) gives 2, and the same square the other way round gives -2.
  double area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[(i + 1) % outline.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  // Points that all lie on one line or coincide end up here.
  if (std::fabs(area) < 1e-12) {
    error = "\"outline\" encloses no area";
    return false;
  }
  // Must come before the convexity test, which expects left turns and would refuse every clockwise
  // shape.
  if (area < 0) std::reverse(outline.begin(), outline.end());
  std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Looks at each corner with its two successors, wrapping at the end. The small tolerance lets
    // straight runs and rounding noise pass.
    if (Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) < -1e-9) {
      error = "\"outline\" is not convex";
      return false;
    }
  }
  return true;
}

// On failure the sprite may be half filled, so the caller must discard it, as LoadIndex does with
// its entry.
bool SpriteIndexReader::Read(const std::string& name, const json& entry, Sprite& sprite, bool& outlineGiven,
                             std::string& error) const {
  if (name.empty()) {
    error = "has an empty name";
    return false;
  }
  if (!entry.is_object()) {
    error = "must be an object";
    return false;
  }
  // Starts from defaults so that nothing from an earlier use, such as old outline points, remains.
  sprite = Sprite{};
  sprite.name = name;

  auto page = entry.find("page");
  if (page == entry.end() || !ReadInt(*page, sprite.page)) {
    error = "\"page\" must be a whole number";
    return false;
  }
  if (sprite.page < 0 || sprite.page >= static_cast<int>(pageSizes_.size())) {
    error = "\"page\" " + std::to_string(sprite.page) + " is not one of the " + std::to_string(pageSizes_.size()) +
            " pages";
    return false;
  }
  SizeI pageSize = pageSizes_[static_cast<std::size_t>(sprite.page)];
  if (pageSize.width <= 0) {
    error = "is on page " + std::to_string(sprite.page) + ", which did not load";
    return false;
  }

  int rect[4] = {};
  auto rectIt = entry.find("rect");
  if (rectIt == entry.end() || !ReadInts(*rectIt, rect)) {
    error = "\"rect\" must be 4 whole numbers [x, y, w, h]";
    return false;
  }
  sprite.rect = {rect[0], rect[1], rect[2], rect[3]};
  if (sprite.rect.w <= 0 || sprite.rect.h <= 0) {
    error = "\"rect\" has no area (" + std::to_string(sprite.rect.w) + "x" + std::to_string(sprite.rect.h) + ")";
    return false;
  }
  if (sprite.rect.x < 0 || sprite.rect.y < 0 || sprite.rect.Right() > pageSize.width ||
      sprite.rect.Bottom() > pageSize.height) {
    error =
        "\"rect\" lies outside its " + std::to_string(pageSize.width) + "x" + std::to_string(pageSize.height) + " page";
    return false;
  }

  auto pivot = entry.find("pivot");
  if (pivot == entry.end() || !ReadPoint(*pivot, sprite.pivot)) {
    error = "\"pivot\" must be 2 numbers [px, py]";
    return false;
  }

  double ppu = 0;
  auto ppuIt = entry.find("pixelsPerUnit");
  if (ppuIt == entry.end() || !ReadNumber(*ppuIt, ppu) || ppu <= 0 || ppu > MAX_COORDINATE) {
    error = "\"pixelsPerUnit\" must be a positive number";
    return false;
  }
  sprite.pixelsPerUnit = static_cast<float>(ppu);
  // A rectangle of 64 by 32 pixels at 100 pixels per unit becomes 0.64 by 0.32 units.
  sprite.worldSize = {sprite.rect.w / sprite.pixelsPerUnit, sprite.rect.h / sprite.pixelsPerUnit};

  if (auto border = entry.find("border"); border != entry.end()) {
    int b[4] = {};
    if (!ReadInts(*border, b) || *std::min_element(b, b + 4) < 0) {
      error = "\"border\" must be 4 whole numbers >= 0 [l, b, r, t]";
      return false;
    }
    // The order is left, bottom, right, top, so 0 pairs with 2 across and 1 with 3 upwards. Insets
    // may just meet: 16 + 16 fits a width of 32, 17 + 16 does not.
    if (b[0] + b[2] > sprite.rect.w || b[1] + b[3] > sprite.rect.h) {
      error = "\"border\" is wider than the sprite";
      return false;
    }
    sprite.border = {b[0], b[1], b[2], b[3]};
  }

  // Tells the caller whether the outline came from the index; an override rebuilds only a default
  // one.
  outlineGiven = false;
  if (auto outline = entry.find("outline"); outline != entry.end()) {
    if (!outline->is_array()) {
      error = "\"outline\" must be a list of [x, y] points";
      return false;
    }
    for (const json& point : *outline) {
      Vec2 p;
      if (!ReadPoint(point, p)) {
        error = "\"outline\" must be a list of [x, y] points";
        return false;
      }
      sprite.outline.push_back(p);
    }
    if (!CheckOutline(sprite.outline, error)) return false;
    outlineGiven = true;
  } else {
    // Needs the pivot and worldSize set above. A sprite of 2 by 1 units with a centred pivot gets
    // corners from (-1, -0.5) to (1, 0.5).
    sprite.outline = sprite.BoxOutline();
  }
  return true;
}

}  // namespace platform
