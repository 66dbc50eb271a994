/*
 * Spreads colour outward from the pixels with non-zero alpha, up to one ring per pass, writing
 * into the caller's buffer. A side array tracks which pixels may serve as a source.
 */
#include "platform/render/EdgeBleed.h"

#include <cstddef>
#include <vector>

namespace platform {

void EdgeBleed::Apply(std::uint8_t* rgba, int width, int height, int passes) {
  if (!rgba || width <= 0 || height <= 0) return;
  // Which pixels hold a usable colour; grows by one ring each pass.
  std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] != 0;
  std::vector<std::size_t> filled;
  for (int pass = 0; pass < passes; ++pass) {
    filled.clear();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        std::size_t index = static_cast<std::size_t>(y) * width + x;
        if (known[index]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx;
            int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            std::size_t n = static_cast<std::size_t>(ny) * width + nx;
            if (known[n] != 1) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        // The integer mean rounds down: neighbours of 200 and 101 give 150. Alpha stays 0, which
        // is why known, not alpha, marks the pixel as a source later.
        for (int c = 0; c < 3; ++c) rgba[index * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
        filled.push_back(index);
        // Marked 2 so this pass does not read colours it made itself.
        known[index] = 2;
      }
    }
    // A pass that fills nothing leaves known unchanged, so further passes would find nothing
    // either.
    if (filled.empty()) break;
    // Promotes this ring to a source for the next pass.
    for (std::size_t index : filled) known[index] = 1;
  }
}

}  // namespace platform
