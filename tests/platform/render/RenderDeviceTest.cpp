/*
 * Checks what the render device base shares among its devices: texture bookkeeping, nested clips
 * and the textures it keeps for atlas pages. NullRenderDevice draws nothing and only counts, while
 * StripDevice keeps real pictures so that scaled pages can be looked at. In both, UseAtlas comes
 * first; page textures and sprite coordinates are asked for after it.
 */
#include <gtest/gtest.h>

#include <map>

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
  // An empty image makes no texture, so it adds nothing to the live count checked at the end.
  EXPECT_EQ(device.CreateTexture(Image()), NO_TEXTURE);
  // An update may change the size of a texture while its id stays the same.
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
  // A pop with nothing pushed is ignored.
  device.PopClip();
  EXPECT_FALSE(device.CurrentClip());
  device.PushClip({0, 0, 100, 100});
  device.PushClip({50, 60, 100, 100});
  // A pushed clip is cut to the one around it: x runs from 50 to 100 and y from 60 to 100, leaving
  // 50 x 40.
  EXPECT_EQ(device.CurrentClip(), (RectI{50, 60, 50, 40}));
  // This lies wholly outside the current clip, so nothing can be drawn until it is popped.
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
  // Using an unchanged atlas again must not upload its pages again, so the id stays the same.
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.PageTexture(0), page);
  EXPECT_EQ(device.LiveTextures(), 1u);
  // Texture coordinates are fractions of the page: 4/16, 2/8, 8/16 and 4/8.
  EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), (RectF{0.25f, 0.25f, 0.5f, 0.5f}));

  // An override is a picture named after its sprite. The sprite moves to a page of its own, which
  // it fills, so its coordinates become the whole texture.
  ASSERT_TRUE(Image(8, 8, Rgba8{9, 9, 9, 255}).SavePng(dir / "content/art/s.png"));
  EXPECT_TRUE(atlas.ApplyOverrides(dir / "content").empty());
  // The device learns of the added page here, so UseAtlas has to be called again after overrides
  // are applied.
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.LiveTextures(), 2u);
  EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), (RectF{0, 0, 1, 1}));
  EXPECT_EQ(device.PageTexture(5), NO_TEXTURE);
}

// Keeps its textures as pictures, filled a strip at a time, like the window's device on
// a GPU: it takes atlas pages scaled to its screen.
class StripDevice final : public RenderDevice {
 public:
  // Released here because by the time the base destructor runs, this class's DestroyTexture and
  // its map are gone.
  ~StripDevice() override { ReleaseSharedTextures(); }
  TextureId CreateTexture(const Image& image) override {
    textures_[next_] = image;
    return next_++;
  }
  bool UpdateTexture(TextureId texture, const Image& image) override { return (textures_[texture] = image), true; }
  void DestroyTexture(TextureId texture) override { textures_.erase(texture); }
  SizeI TextureSize(TextureId texture) const override {
    auto found = textures_.find(texture);
    return found == textures_.end() ? SizeI{} : found->second.Size();
  }
  bool UploadsInStrips() const override { return true; }
  TextureId CreateBlankTexture(SizeI size) override {
    // Counts textures begun, not strips, so one page adds one however many strips fill it.
    ++uploads;
    return CreateTexture(Image(size.width, size.height));
  }
  bool UpdateTextureRows(TextureId texture, int top, const Image& strip) override {
    textures_[texture].Blit(strip, strip.Bounds(), 0, top);
    return true;
  }
  bool ScalesAtlasToScreen() const override { return true; }
  void DrawQuad(TextureId, const RectF&, const Quad&, Color) override {}
  void FillRect(const RectF&, Color) override {}
  void Clear(Color) override {}
  void Present() override {}
  SizeI ScreenSize() const override { return screen; }
  std::optional<Image> ReadPixels() override { return std::nullopt; }
  // Looking up an unknown id adds an empty image under it, which is why this is not const.
  const Image& Texture(TextureId texture) { return textures_[texture]; }

  SizeI screen{1280, 720};
  int uploads = 0;

 protected:
  void ApplyClip(const std::optional<RectI>&) override {}

 private:
  std::map<TextureId, Image> textures_;
  // Only counts up, so the id of a destroyed texture is not given out again.
  TextureId next_ = 1;
};

// A 720p screen shows two thirds of what the pages were baked for, so it holds them at
// two thirds; a larger screen gets them again at full size, and a smaller one keeps them.
TEST(RenderDeviceTest, HoldsAtlasPagesAtTheScreensShare) {
  test::TempDir dir;
  const Rgba8 colour{40, 90, 160, 255};
  ASSERT_TRUE(Image(120, 90, colour).SavePng(dir / "atlas-0.png"));
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas
                  .LoadIndex(R"({"pages": ["atlas-0.png"], "sprites": {"s": {"page": 0, "rect": [30, 15, 60, 45],
        "pivot": [0.5, 0.5], "pixelsPerUnit": 60}}})",
                             dir.Path())
                  .empty());
  // The sprite's place as fractions of the baked page: 30/120, 15/90, 60/120 and 45/90.
  const RectF uv{0.25f, 1.0f / 6, 0.5f, 0.5f};
  StripDevice device;
  // The steps share one device and build on each other, so their order matters and uploads is a
  // running total. At 720 rows the 120 x 90 page is held at 720/1080 of its size, 80 x 60. Once it
  // has been fetched in full, the last step's small screen does not shrink it again.
  const struct {
    SizeI screen;
    SizeI page;
    int uploads;
  } steps[] = {
      {{1280, 720}, {80, 60}, 1},    // two thirds
      {{1000, 700}, {80, 60}, 1},    // smaller: kept
      {{1280, 1024}, {120, 90}, 2},  // taller than 720: 1024 of 1080 rounds up to the whole
      {{3840, 2160}, {120, 90}, 2},  // never more than baked
      {{640, 360}, {120, 90}, 2},    // kept
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.screen.width) + "x" + std::to_string(step.screen.height));
    device.screen = step.screen;
    ASSERT_TRUE(device.UseAtlas(atlas)) << device.LastError();
    EXPECT_EQ(device.uploads, step.uploads);
    const Image& page = device.Texture(device.PageTexture(0));
    EXPECT_EQ(page.Size(), step.page);
    EXPECT_EQ(page.Pixel(0, 0), colour);
    // The far corner is filled by the last strip, so a strip that was missed or misplaced would
    // show here.
    EXPECT_EQ(page.Pixel(page.Width() - 1, page.Height() - 1), colour);
    // Scaling leaves the fractions alone: 20/80 on the reduced page equals 30/120 on the full one.
    EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), uv) << "sprites keep their place on the page";
  }
  // A new device is needed, as the first would keep its larger page. 180 rows are a sixth of 1080,
  // but the page stops at half its size, 60 x 45.
  StripDevice tiny;
  tiny.screen = {320, 180};
  ASSERT_TRUE(tiny.UseAtlas(atlas));
  EXPECT_EQ(tiny.Texture(tiny.PageTexture(0)).Size(), (SizeI{60, 45})) << "never under half";
}

}  // namespace
}  // namespace platform
