#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/Font.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {
namespace {

TEST(NullRenderDevice, CountsCallsAndTracksTextures) {
  NullRenderDevice device({320, 200});
  EXPECT_EQ(device.ScreenSize(), (SizeI{320, 200}));
  TextureId texture = device.CreateTexture(Image(4, 4));
  EXPECT_NE(texture, NO_TEXTURE);
  EXPECT_EQ(device.CreateTexture(Image()), NO_TEXTURE);
  EXPECT_TRUE(device.UpdateTexture(texture, Image(8, 2)));
  EXPECT_EQ(device.TextureSize(texture), (SizeI{8, 2}));

  device.Clear(colors::BLACK);
  device.DrawQuad(texture, {0, 0, 1, 1}, Quad::FromRect({0, 0, 4, 4}), colors::WHITE);
  device.FillRect({0, 0, 1, 1}, colors::WHITE);
  device.Present();
  EXPECT_EQ(device.GetCounts().quads, 1);
  EXPECT_EQ(device.GetCounts().fills, 1);
  EXPECT_EQ(device.GetCounts().clears, 1);
  EXPECT_EQ(device.GetCounts().presents, 1);
  EXPECT_FALSE(device.ReadPixels());
  device.DestroyTexture(texture);
  EXPECT_EQ(device.LiveTextures(), 0u);
}

TEST(NullRenderDevice, ClipsNestAndUnmatchedPopsAreHarmless) {
  NullRenderDevice device;
  device.PopClip();
  EXPECT_FALSE(device.CurrentClip());
  device.PushClip({0, 0, 100, 100});
  device.PushClip({50, 60, 100, 100});
  EXPECT_EQ(device.CurrentClip(), (RectI{50, 60, 50, 40}));
  device.PushClip({500, 500, 10, 10});
  EXPECT_TRUE(device.ClippedAway());
  device.PopClip();
  device.PopClip();
  EXPECT_EQ(device.CurrentClip(), (RectI{0, 0, 100, 100}));
  device.PopClip();
  EXPECT_FALSE(device.CurrentClip());
}

TEST(NullRenderDevice, KeepsAtlasPagesAsTexturesUntilTheAtlasChanges) {
  test::TempDir dir;
  ASSERT_TRUE(Image(16, 8, Rgba8{1, 1, 1, 255}).SavePng(dir / "atlas-0.png"));
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas
                  .LoadIndex(R"({"pages": ["atlas-0.png"], "sprites": {"s": {"page": 0, "rect": [4, 2, 8, 4],
        "pivot": [0.5, 0.5], "pixelsPerUnit": 8}}})",
                             dir.Path())
                  .empty());
  NullRenderDevice device;
  EXPECT_TRUE(device.UseAtlas(atlas));
  TextureId page = device.PageTexture(0);
  EXPECT_NE(page, NO_TEXTURE);
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.PageTexture(0), page);
  EXPECT_EQ(device.LiveTextures(), 1u);
  EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), (RectF{0.25f, 0.25f, 0.5f, 0.5f}));

  ASSERT_TRUE(Image(8, 8, Rgba8{9, 9, 9, 255}).SavePng(dir / "content/art/s.png"));
  EXPECT_TRUE(atlas.ApplyOverrides(dir / "content").empty());
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.LiveTextures(), 2u);
  EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), (RectF{0, 0, 1, 1}));
  EXPECT_EQ(device.PageTexture(5), NO_TEXTURE);
}

}  // namespace
}  // namespace platform
