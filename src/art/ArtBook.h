#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game::art {

// Draws one sprite in pixel coordinates: (0,0) is the top-left of the sprite, y down.
using DrawFn = std::function<void(cairo_t* cr)>;

struct SpriteDesc {
  std::string name;
  int width = 0;
  int height = 0;
  double pixelsPerUnit = 128.0;
  // Fraction of width/height measured from the sprite's bottom-left corner.
  std::array<double, 2> pivot{0.5, 0.5};
  // Nine-slice insets in pixels: left, bottom, right, top.
  std::array<int, 4> border{0, 0, 0, 0};
  DrawFn draw;
  // Filled in by the book: which set registered the sprite.
  std::string setName;
};

// A sprite of the given size and pivot at the default density.
SpriteDesc MakeSprite(std::string name, int width, int height, std::array<double, 2> pivot, DrawFn draw);

// Every art file registers its sprites here through an ArtSet.
class ArtBook {
 public:
  void Add(SpriteDesc desc);
  const std::vector<SpriteDesc>& Sprites() const { return sprites; }

  // Runs every registered set, in set-name order so the result never depends on link order.
  static ArtBook Collect();

 private:
  std::vector<SpriteDesc> sprites;
  std::string currentSet;
};

using ArtSetFn = void (*)(ArtBook& book);

// A static ArtSet in a .cpp file adds that file's sprites to the bake.
class ArtSet {
 public:
  ArtSet(const char* setName, ArtSetFn fill);
};

}  // namespace game::art
