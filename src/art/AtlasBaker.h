#pragma once

#include <string>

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
  static constexpr int MAX_PAGE_SIZE = 4096;

  static BakeSummary Bake(const ArtBook& book, const BakeOptions& options);
};

}  // namespace game::art
