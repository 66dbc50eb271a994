#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Image.h"

namespace platform {

// Pages that rasterised glyphs are packed into, row by row. Pixels are white with
// the glyph's coverage as alpha, so a draw colour tints them.
class GlyphAtlas {
 public:
  static constexpr int PAGE_SIDE = 1024;
  // Pages start this many rows high and double as shelves fill them, up to a square:
  // a game's few sizes of text need a fraction of a page, in memory and as a texture.
  static constexpr int FIRST_ROWS = 128;
  // Empty pixels around each glyph keep linear filtering from borrowing a neighbour.
  static constexpr int PADDING = 1;

  struct Placement {
    int page = -1;
    RectI rect;
  };

  // Copies a w×h coverage bitmap in; a bitmap larger than a page gets a page of its own.
  Placement Insert(int w, int h, const std::uint8_t* coverage, int stride);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const Image& Page(int index) const { return pages_[static_cast<std::size_t>(index)].image; }
  // Changes whenever the page gains a glyph.
  std::uint64_t PageRevision(int index) const { return pages_[static_cast<std::size_t>(index)].revision; }

 private:
  struct Shelves {
    Image image;
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;
    std::uint64_t revision = 0;
  };

  // Moves to a new shelf when needed, growing the page to hold it; false when the page
  // is full.
  static bool Place(Shelves& page, int w, int h);

  std::vector<Shelves> pages_;
};

}  // namespace platform
