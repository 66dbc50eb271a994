#pragma once

#include <string>
#include <vector>

#include "art/ArtBook.h"

namespace game::art {

struct BakeOptions {
  std::string outDir;
  // Empty: no contact sheet.
  std::string sheetPath;
};

struct BakeSummary {
  int spriteCount = 0;
  int pageCount = 0;
};

// Checks every registered sprite, renders them, packs the pages and writes atlas.json and
// atlas-N.png. Any fault throws std::runtime_error with one line saying what is wrong.
class AtlasBaker {
 public:
  // Every GPU the game targets takes textures this large, and a page never holds much
  // more than it must (see AtlasPacker).
  static constexpr int MAX_PAGE_SIZE = 2048;
  // The world camera shows 10 units of height, so a 1080-pixel view (the largest the game
  // is drawn for, and its interface's reference size) puts 108 pixels on a unit. Sprites
  // declared denser are baked at this density; more would only be filtered away.
  static constexpr double MAX_PIXELS_PER_UNIT = 108.0;
  // What the start screen draws (its panel and the sky behind it): packed on pages of
  // their own, first, so a window's first frame waits for one page only. Every name
  // must be registered.
  static const std::vector<std::string>& FirstScreen();

  static BakeSummary Bake(const ArtBook& book, const BakeOptions& options);
};

}  // namespace game::art
