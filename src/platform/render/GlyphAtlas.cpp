/*
 * Packs glyph bitmaps left to right on shelves, and shelves downwards on pages. Insert asks Place
 * for room on the last page only and opens a new page when there is none; earlier pages are not
 * tried again. Place leaves the cursor where the glyph goes, and Insert then advances it.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

namespace platform {

bool GlyphAtlas::Place(Shelves& page, int w, int h) {
  const int side = page.image.Width();
  if (w > side) return false;
  const bool newShelf = page.cursorX + w > side;
  const int bottom = newShelf ? page.shelfY + page.shelfHeight + h : page.shelfY + std::max(h, page.shelfHeight);
  if (bottom > side) return false;
  if (bottom > page.image.Height()) {
    int rows = page.image.Height();
    while (rows < bottom) rows *= 2;
    // Copying the old rows to the top keeps placements already handed out valid. The cap matters
    // when doubling overshoots: 200 rows can reach 1600 on a page 1024 wide.
    Image taller(side, std::min(rows, side), Rgba8{255, 255, 255, 0});
    taller.Blit(page.image, page.image.Bounds(), 0, 0);
    page.image = std::move(taller);
  }
  if (newShelf) {
    page.shelfY += page.shelfHeight;
    page.shelfHeight = 0;
    page.cursorX = 0;
  }
  return true;
}

GlyphAtlas::Placement GlyphAtlas::Insert(int w, int h, const std::uint8_t* coverage, int stride) {
  if (w <= 0 || h <= 0 || !coverage) return {};
  int paddedW = w + 2 * PADDING;
  int paddedH = h + 2 * PADDING;
  if (paddedW > Image::MAX_SIDE || paddedH > Image::MAX_SIDE) return {};
  if (pages_.empty() || !Place(pages_.back(), paddedW, paddedH)) {
    Shelves fresh;
    int side = std::max(PAGE_SIDE, std::max(paddedW, paddedH));
    fresh.image = Image(side, std::min(side, std::max(FIRST_ROWS, paddedH)), Rgba8{255, 255, 255, 0});
    pages_.push_back(std::move(fresh));
  }
  Shelves& page = pages_.back();
  // The first glyph on a page, if 10x12, takes 12x14 with padding and gets the rectangle {1, 1,
  // 10, 12}.
  Placement placement{static_cast<int>(pages_.size()) - 1, {page.cursorX + PADDING, page.shelfY + PADDING, w, h}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      page.image.SetPixel(placement.rect.x + x, placement.rect.y + y,
                          Rgba8{255, 255, 255, coverage[static_cast<std::size_t>(y) * stride + x]});
  page.cursorX += paddedW;
  page.shelfHeight = std::max(page.shelfHeight, paddedH);
  ++page.revision;
  return placement;
}

}  // namespace platform
