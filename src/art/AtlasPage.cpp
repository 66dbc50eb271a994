/*
 * Holds one page as a row-major pixel buffer and copies sprites into it, edges extended.
 */
#include "art/AtlasPage.h"

#include <algorithm>
#include <cstring>

namespace game::art {

AtlasPage::AtlasPage(int pageWidth, int pageHeight)
    : width(pageWidth), height(pageHeight), pixels(static_cast<size_t>(pageWidth) * pageHeight, 0u) {}

void AtlasPage::Blit(const SpriteImage& image, int x, int y) {
  const int w = image.Width();
  const int h = image.Height();
  for (int row = -PADDING; row < h + PADDING; ++row) {
    const int pageY = y + row;
    if (pageY < 0 || pageY >= height) {
      continue;
    }
    // Padding rows reuse the nearest image row: with h = 10, rows -2 and -1 read row 0, and rows
    // 10 and 11 read row 9.
    const std::uint32_t* source = image.Row(std::clamp(row, 0, h - 1));
    std::uint32_t* target = pixels.data() + static_cast<size_t>(pageY) * width;
    // Only padding is clipped sideways, so the image's own columns must lie within the page.
    std::memcpy(target + x, source, static_cast<size_t>(w) * 4);
    for (int pad = 1; pad <= PADDING; ++pad) {
      if (x - pad >= 0) {
        target[x - pad] = source[0];
      }
      if (x + w - 1 + pad < width) {
        target[x + w - 1 + pad] = source[w - 1];
      }
    }
  }
}

}  // namespace game::art
