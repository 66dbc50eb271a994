/*
 * Checks that a grid of solid tiles becomes closed outlines with as few corners as possible, and
 * that ground built from such outlines carries a body. Small text grids are parsed into flags,
 * given to TileOutline::Build, and the loops are compared by corner count and signed area. The
 * last test passes the loops on to AddGroundChains and drops a crate on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestKit.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/TileOutline.h"

namespace cavekey::testing {
namespace {

using platform::TileOutline;
using platform::Vec2;

struct GridCase {
  const char* name;
  std::vector<const char*> rows;  // '#' solid, top row first
  size_t loops;
  std::vector<size_t> corners;  // per loop, sorted
  float area;                   // signed total: solid minus holes
};

// Flattens the rows into one list, top row first. The width comes from the first row, so there
// must be at least one row and none may be shorter than the first.
std::vector<bool> Parse(const std::vector<const char*>& rows, int& width) {
  width = static_cast<int>(std::string(rows[0]).size());
  std::vector<bool> solid;
  for (const char* row : rows) {
    for (int x = 0; x < width; ++x) solid.push_back(row[x] == '#');
  }
  return solid;
}

TEST(TileOutline, GridsBecomeMergedLoops) {
  // In the hole case the outer loop and the hole have four corners each, and the area is 9 - 1 = 8
  // tiles. Tiles that touch only at a corner stay two separate loops.
  const GridCase cases[] = {
      {"single", {"#"}, 1, {4}, 1},
      {"row", {"####"}, 1, {4}, 4},
      {"L shape", {"#..", "#..", "###"}, 1, {6}, 5},
      {"hole", {"###", "#.#", "###"}, 2, {4, 4}, 8},
      {"corner touch", {"#.", ".#"}, 2, {4, 4}, 2},
      {"empty", {"..", ".."}, 0, {}, 0},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    int width = 0;
    const auto solid = Parse(c.rows, width);
    const int height = static_cast<int>(c.rows.size());
    // A tile size other than 1 and an origin away from zero make sure that both are applied.
    const auto loops = TileOutline::Build(solid, width, height, 0.5f, {10, 20});
    ASSERT_EQ(loops.size(), c.loops);
    std::vector<size_t> corners;
    float area = 0;
    for (const auto& loop : loops) {
      ASSERT_GE(loop.size(), 4u);
      EXPECT_EQ(loop.front(), loop.back());
      // Each loop repeats its first point at the end. The copy is dropped here, or the wrap-around
      // below would meet an edge of zero length.
      const std::vector<Vec2> open(loop.begin(), loop.end() - 1);
      for (size_t i = 0; i < open.size(); ++i) {
        const Vec2 a = open[i];
        const Vec2 b = open[(i + 1) % open.size()];
        const Vec2 n = open[(i + 2) % open.size()];
        EXPECT_NE(a, b);
        // No collinear corner survives the merge.
        EXPECT_NE((b.x - a.x) * (n.y - b.y) - (b.y - a.y) * (n.x - b.x), 0.0f);
        // The grid extends right and down from its origin, so (10, 20) is the top left limit.
        EXPECT_GE(a.x, 10.0f);
        EXPECT_LE(a.y, 20.0f);
      }
      corners.push_back(open.size());
      // A hole runs the opposite way round, so its area is negative and the sum is solid minus
      // holes.
      area += platform::ConvexDecomposition::SignedArea(open);
    }
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, c.corners);
    // A tile of 0.5 by 0.5 covers 0.25, so the hole case gives 8 * 0.25 = 2.
    EXPECT_NEAR(area, c.area * 0.25f, 1e-5f);
  }
}

TEST(TileOutline, RowsGoDownFromTheOrigin) {
  // Only the first cell is solid. It is the top left one and covers x from 0 to 1 and y from -1 to
  // 0.
  const auto loops = TileOutline::Build({true, false, false, false}, 2, 2, 1, {0, 0});
  ASSERT_EQ(loops.size(), 1u);
  for (Vec2 p : loops[0]) {
    EXPECT_GE(p.y, -1.0f);
    EXPECT_LE(p.x, 1.0f);
  }
}

TEST(TileOutline, GroundBuiltFromOutlinesHoldsBodiesFromAbove) {
  PhysicsScene s;
  s.world.SetGravity({0, -9.81f});
  int width = 0;
  const auto solid = Parse({"#....#", "#.##.#", "######"}, width);
  // With its top at y = 3, the three rows put the middle block's upper edge at y = 2, from x = 2
  // to 4.
  auto& ground = platform::Physics::AddGroundChains(s.scene(), TileOutline::Build(solid, width, 3, 1, {0, 3}), 0.6f);
  EXPECT_FLOAT_EQ(ground.friction(), 0.6f);
  platform::Body& crate = s.DynamicBox("Crate", {3, 4}, {0.8f, 0.8f});
  s.Steps(100);
  // The crate is 0.8 high, so at rest its centre is at 2 + 0.4 = 2.4.
  EXPECT_NEAR(crate.transform().position().y, 2.4f, 0.02f);
  // Chains with repeats and near-repeats are cleaned instead of tripping Box2D.
  platform::Physics::AddGroundChains(s.scene(), {{{0, 0}, {0, 0}, {1, 0}, {1, 1e-5f}, {2, 0}}, {{5, 5}, {5, 5}}});
  s.Steps(1);
}

}  // namespace
}  // namespace cavekey::testing
