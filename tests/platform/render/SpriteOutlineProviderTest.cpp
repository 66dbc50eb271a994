/*
 * Checks that a polygon collider added at run time takes its points from the sprite on the same
 * object, mirrored along with the picture. The outline provider is installed first, and each
 * renderer gets its sprite and flip before the collider is added.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteOutlineProvider.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace {

using platform::Vec2;

// Shoelace formula: positive for counter-clockwise points, negative for clockwise. The modulo
// joins the last point back to the first.
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i];
    const Vec2 b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

TEST(SpriteOutlineProviderTest, RuntimePolygonTakesTheSpriteOutlineMirroredWhenFlipped) {
  platform::InstallSpriteOutlineProvider();
  platform::Sprite blade;
  blade.name = "blade";
  blade.outline = {{0, -0.1f}, {0.8f, 0}, {0, 0.1f}};
  cavekey::testing::TestScene test;
  platform::Physics::Install(test.scene());
  struct Case {
    bool flipX;
    float tipX;
  };
  for (const Case c : {Case{false, 0.8f}, Case{true, -0.8f}}) {
    auto& weapon = test.Object(c.flipX ? "left" : "right");
    auto& renderer = weapon.AddComponent<platform::SpriteRenderer>();
    renderer.SetSprite(&blade);
    renderer.flipX = c.flipX;
    auto& collider = weapon.AddComponent<platform::PolygonCollider>();
    const auto& points = collider.points();
    ASSERT_EQ(points.size(), 3u);
    // Two of the three points lie at x = 0, so the sum is the tip's x whatever order the points
    // come in. Mirroring alone would turn the winding clockwise, so the area check needs the order
    // reversed too.
    float sumX = 0;
    for (const Vec2 p : points) sumX += p.x;
    EXPECT_FLOAT_EQ(sumX, c.tipX) << "the blade points the way the sprite faces";
    EXPECT_GT(SignedArea(points), 0) << "counter-clockwise either way";
  }
}

}  // namespace
