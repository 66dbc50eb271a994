#include <gtest/gtest.h>

#include <vector>

#include "platform/render/GlyphAtlas.h"

namespace platform {
namespace {

TEST(GlyphAtlas, PagesGrowAsShelvesFillAndKeepWhatTheyHold) {
  GlyphAtlas atlas;
  const int side = 40;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(side) * side);
  std::vector<GlyphAtlas::Placement> placed;
  // Each glyph's coverage is its number, so every one can be found again later.
  for (int i = 0; i < 700; ++i) {
    std::fill(coverage.begin(), coverage.end(), static_cast<std::uint8_t>(1 + i % 250));
    placed.push_back(atlas.Insert(side, side, coverage.data(), side));
    ASSERT_GE(placed.back().page, 0);
  }
  const Image& first = atlas.Page(0);
  // A page starts low, grows no wider than it is and never past a square.
  EXPECT_EQ(first.Width(), GlyphAtlas::PAGE_SIDE);
  EXPECT_EQ(first.Height(), GlyphAtlas::PAGE_SIDE);
  ASSERT_EQ(atlas.PageCount(), 2);
  EXPECT_LT(atlas.Page(1).Height(), GlyphAtlas::PAGE_SIDE);
  EXPECT_GE(atlas.Page(1).Height(), GlyphAtlas::FIRST_ROWS);
  for (int i = 0; i < 700; i += 37) {
    SCOPED_TRACE(i);
    const GlyphAtlas::Placement& p = placed[static_cast<std::size_t>(i)];
    const Image& page = atlas.Page(p.page);
    ASSERT_LE(p.rect.Bottom(), page.Height());
    EXPECT_EQ(page.Pixel(p.rect.x, p.rect.y), (Rgba8{255, 255, 255, static_cast<std::uint8_t>(1 + i % 250)}));
    EXPECT_EQ(page.Pixel(p.rect.Right() - 1, p.rect.Bottom() - 1).a, 1 + i % 250);
  }
}

}  // namespace
}  // namespace platform
