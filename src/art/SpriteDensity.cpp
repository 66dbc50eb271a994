/*
 * Caps a sprite's pixel density by shrinking its size, insets and density together and wrapping
 * its draw function in a matching Cairo scale; sprites within the limit come back unchanged.
 */
#include "art/SpriteDensity.h"

#include <algorithm>
#include <cmath>

namespace game::art {

namespace {

int ScaledInset(int inset, double scale) { return static_cast<int>(std::lround(inset * scale)); }

}  // namespace

SpriteDesc SpriteDensity::AtMost(const SpriteDesc& desc, double maxPixelsPerUnit) {
  // Written as a negation so that a NaN density also returns early.
  if (!(desc.pixelsPerUnit > maxPixelsPerUnit) || desc.width <= 0 || desc.height <= 0) {
    return desc;
  }
  SpriteDesc scaled = desc;
  const double wanted = maxPixelsPerUnit / desc.pixelsPerUnit;
  scaled.width = std::max(1, static_cast<int>(std::lround(desc.width * wanted)));
  const double scaleX = static_cast<double>(scaled.width) / desc.width;
  scaled.pixelsPerUnit = desc.pixelsPerUnit * scaleX;
  // A 100 x 51 sprite at density 200 limited to 100 becomes 50 wide, and 25.5 rounds to 26 high.
  scaled.height = std::max(1, static_cast<int>(std::lround(desc.height * scaleX)));
  const double scaleY = static_cast<double>(scaled.height) / desc.height;

  // Insets keep their share of the sprite, and still fit inside it.
  auto& b = scaled.border;
  b = {ScaledInset(desc.border[0], scaleX), ScaledInset(desc.border[1], scaleY), ScaledInset(desc.border[2], scaleX),
       ScaledInset(desc.border[3], scaleY)};
  // Rounding can overshoot: insets 5 and 5 halved on a 10 wide sprite give 3 and 3 in 5 pixels, so
  // the second drops to 2.
  b[2] = std::min(b[2], scaled.width - b[0]);
  b[3] = std::min(b[3], scaled.height - b[1]);

  if (desc.draw) {
    scaled.draw = [draw = desc.draw, scaleX, scaleY](cairo_t* cr) {
      cairo_scale(cr, scaleX, scaleY);
      draw(cr);
    };
  }
  return scaled;
}

}  // namespace game::art
