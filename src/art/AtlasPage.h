#pragma once

#include <cstdint>
#include <vector>

#include "art/SpriteImage.h"

namespace game::art {

// One atlas page being composed, premultiplied ARGB32 like Cairo.
class AtlasPage {
 public:
  // Transparent gap kept around every sprite.
  static constexpr int PADDING = 2;

  AtlasPage(int width, int height);

  // Copies the sprite with its top-left at (x, y) and repeats its edge pixels into the
  // padding, so filtering at a tile's edge samples the tile and never its neighbour.
  void Blit(const SpriteImage& image, int x, int y);

  int Width() const { return width; }
  int Height() const { return height; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels; }

 private:
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

}  // namespace game::art
