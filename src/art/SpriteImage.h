#pragma once

#include <cstdint>
#include <vector>

#include "art/ArtBook.h"

namespace game::art {

// One sprite rendered by Cairo: premultiplied ARGB32 pixels, tightly packed rows.
class SpriteImage {
 public:
  static SpriteImage Render(const SpriteDesc& desc);

  int Width() const { return width; }
  int Height() const { return height; }
  std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  std::uint8_t Alpha(int x, int y) const { return static_cast<std::uint8_t>(Pixel(x, y) >> 24); }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  // A new Cairo surface holding a copy of the pixels; the caller destroys it.
  cairo_surface_t* ToSurface() const;

 private:
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace game::art
