/*
 * Checks AtlasPacker::Pack on generated boxes: page limits, overlap, trimmed pages, repeatable
 * layouts and the error for a box that cannot fit. PackMany produces the boxes and keeps them
 * beside the result, so the tests can compare each placement with the box of the same index.
 */
#include <gtest/gtest.h>

#include "art/AtlasPacker.h"

namespace game::art {
namespace {

// boxes, keys and result.placements run in parallel: index i means the same sprite in all three.
struct Packed {
  std::vector<PackBox> boxes;
  std::vector<std::string> keys;
  PackResult result;
};

// Sizes depend on the index alone, so equal arguments give equal input. With side 96 the widths
// lie in 96..191 and the heights in 48..143, so each box fits a 512 page by itself.
Packed PackMany(int count, int side, int maxPage) {
  Packed packed;
  for (int i = 0; i < count; ++i) {
    // Mixed sizes, as real sets are.
    packed.boxes.push_back({side + (i * 37) % side, side / 2 + (i * 53) % side});
    packed.keys.push_back("s" + std::to_string(i));
  }
  packed.result = AtlasPacker::Pack(packed.boxes, packed.keys, maxPage);
  return packed;
}

TEST(AtlasPacker, SpillsOntoMorePagesThatStayInsideTheLimitWithoutOverlap) {
  const int maxPage = 512;
  const Packed packed = PackMany(60, 96, maxPage);
  const PackResult& result = packed.result;
  ASSERT_GE(result.pageSizes.size(), 3u);
  // Collects the furthest right and bottom edge used on each page, for the trimming check at the
  // end.
  std::vector<PackBox> extents(result.pageSizes.size());
  for (size_t i = 0; i < packed.boxes.size(); ++i) {
    const PackPlacement& a = result.placements[i];
    const PackBox& box = packed.boxes[i];
    // Has to stop the test on failure, since the page number is used as an index straight
    // afterwards. The cast turns a negative page into a huge number, which fails here too.
    ASSERT_LT(static_cast<size_t>(a.page), result.pageSizes.size());
    const PackBox& page = result.pageSizes[static_cast<size_t>(a.page)];
    EXPECT_LE(page.width, maxPage);
    EXPECT_LE(page.height, maxPage);
    EXPECT_LE(a.x + box.width, page.width) << packed.keys[i];
    EXPECT_LE(a.y + box.height, page.height) << packed.keys[i];
    extents[static_cast<size_t>(a.page)].width = std::max(extents[static_cast<size_t>(a.page)].width, a.x + box.width);
    extents[static_cast<size_t>(a.page)].height =
        std::max(extents[static_cast<size_t>(a.page)].height, a.y + box.height);
    for (size_t j = i + 1; j < packed.boxes.size(); ++j) {
      const PackPlacement& b = result.placements[j];
      if (a.page != b.page) continue;
      // Two boxes are apart if one ends before the other begins on either axis. Touching edges
      // count as apart: a box at x 0 with width 100 and one at x 100 share no pixel.
      const bool apart = a.x + box.width <= b.x || b.x + packed.boxes[j].width <= a.x || a.y + box.height <= b.y ||
                         b.y + packed.boxes[j].height <= a.y;
      EXPECT_TRUE(apart) << packed.keys[i] << " overlaps " << packed.keys[j];
    }
  }
  // Pages are cut down to what they hold: no unused rows or columns at the far edges.
  for (size_t p = 0; p < extents.size(); ++p) {
    EXPECT_EQ(result.pageSizes[p].width, extents[p].width) << "page " << p;
    EXPECT_EQ(result.pageSizes[p].height, extents[p].height) << "page " << p;
  }
}

TEST(AtlasPacker, SameInputSameLayoutAndOversizeFails) {
  const Packed first = PackMany(40, 64, 512);
  const Packed second = PackMany(40, 64, 512);
  // Equal counts come first because the loop indexes both lists.
  ASSERT_EQ(first.result.placements.size(), second.result.placements.size());
  for (size_t i = 0; i < first.result.placements.size(); ++i) {
    EXPECT_EQ(first.result.placements[i].page, second.result.placements[i].page);
    EXPECT_EQ(first.result.placements[i].x, second.result.placements[i].x);
    EXPECT_EQ(first.result.placements[i].y, second.result.placements[i].y);
  }
  // One pixel over the limit in width alone; the height of 10 would fit.
  EXPECT_THROW(AtlasPacker::Pack({{513, 10}}, {"wide"}, 512), std::runtime_error);
}

}  // namespace
}  // namespace game::art
