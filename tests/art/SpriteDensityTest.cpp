#include <gtest/gtest.h>

#include "art/SpriteDensity.h"
#include "art/SpriteImage.h"

namespace game::art {
namespace {

SpriteDesc Filled(int width, int height, double pixelsPerUnit) {
  SpriteDesc desc;
  desc.name = "probe";
  desc.width = width;
  desc.height = height;
  desc.pixelsPerUnit = pixelsPerUnit;
  desc.pivot = {0.25, 0.0};
  // Covers exactly the declared size, so a scaled bake must come out fully opaque.
  desc.draw = [width, height](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
  };
  return desc;
}

TEST(SpriteDensity, DenserSpritesShrinkAndKeepTheirWorldSize) {
  struct Case {
    int width, height;
    double pixelsPerUnit;
    int bakedWidth, bakedHeight;
  };
  const Case cases[] = {
      {128, 128, 128, 108, 108},  // a tile: exactly one unit at the new density
      {256, 64, 256, 108, 27},    // a figure part
      {13, 7, 256, 5, 3},         // tiny parts round to whole pixels
      {200, 100, 64, 200, 100},   // already sparser: untouched
      {100, 50, 108, 100, 50},    // at the limit: untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.pixelsPerUnit));
    const SpriteDesc desc = Filled(c.width, c.height, c.pixelsPerUnit);
    const SpriteDesc baked = SpriteDensity::AtMost(desc, 108);
    EXPECT_EQ(baked.width, c.bakedWidth);
    EXPECT_EQ(baked.height, c.bakedHeight);
    EXPECT_LE(baked.pixelsPerUnit, 108.5);
    // The width fixes the density exactly; the height is off by under half a pixel.
    EXPECT_DOUBLE_EQ(baked.width / baked.pixelsPerUnit, desc.width / desc.pixelsPerUnit);
    EXPECT_NEAR(baked.height / baked.pixelsPerUnit, desc.height / desc.pixelsPerUnit, 0.5 / baked.pixelsPerUnit);
    EXPECT_EQ(baked.pivot, desc.pivot);
    EXPECT_EQ(baked.name, desc.name);

    // The drawing is scaled with the sprite: it fills the smaller picture edge to edge.
    const SpriteImage image = SpriteImage::Render(baked);
    ASSERT_EQ(image.Width(), baked.width);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) ASSERT_EQ(image.Alpha(x, y), 255) << x << "," << y;
    }
  }
}

TEST(SpriteDensity, NineSliceInsetsScaleAndStillFit) {
  SpriteDesc desc = Filled(256, 128, 256);
  desc.border = {40, 20, 216, 108};
  const SpriteDesc baked = SpriteDensity::AtMost(desc, 108);
  ASSERT_EQ(baked.width, 108);
  ASSERT_EQ(baked.height, 54);
  EXPECT_EQ(baked.border[0], 17);
  EXPECT_EQ(baked.border[1], 8);
  EXPECT_LE(baked.border[0] + baked.border[2], baked.width);
  EXPECT_LE(baked.border[1] + baked.border[3], baked.height);
}

}  // namespace
}  // namespace game::art
