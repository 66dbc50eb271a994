/*
 * Checks how a render device takes sprite atlas pages and how it counts draws and nests clips,
 * using a NullRenderDevice that only keeps counts and a StripDevice that keeps real pictures whose
 * pixels can be compared. Page files are written to a temporary folder and indexed by a
 * SpriteAtlas, which is then handed to the device with UseAtlas. On the null device the page
 * textures exist as soon as UseAtlas returns; on StripDevice they appear only after a draw from
 * the page or a call to UploadWaitingPage, so PageTexture means nothing before that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>

#include "RenderTestSupport.h"
#include "platform/render/AtlasShareWriter.h"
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
  // An empty picture gets no texture, so it adds nothing to the live count that must be back at
  // zero below.
  EXPECT_EQ(device.CreateTexture(Image()), NO_TEXTURE);
  // The id survives a change of size: the 4x4 texture becomes 8x2 under the same id.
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
  // A pop with nothing pushed is ignored and leaves no debt: the pushes below still start from an
  // empty stack.
  device.PopClip();
  EXPECT_FALSE(device.CurrentClip());
  device.PushClip({0, 0, 100, 100});
  device.PushClip({50, 60, 100, 100});
  // A pushed clip is cut to the one around it: x runs from 50 to 100 and y from 60 to 100, which
  // leaves 50 by 40.
  EXPECT_EQ(device.CurrentClip(), (RectI{50, 60, 50, 40}));
  // This rectangle does not touch the current clip, so nothing can be drawn, but it still takes a
  // place on the stack and needs its own pop.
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
  // Using an unchanged atlas again keeps the texture it has: same id, still one live texture.
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.PageTexture(0), page);
  EXPECT_EQ(device.LiveTextures(), 1u);
  // The rectangle divided by the 16x8 page: 4/16, 2/8, 8/16 and 4/8.
  EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), (RectF{0.25f, 0.25f, 0.5f, 0.5f}));

  // The file name picks the sprite to replace. The picture becomes a page of its own, so the
  // device then holds two textures and the sprite covers its whole page.
  ASSERT_TRUE(Image(8, 8, Rgba8{9, 9, 9, 255}).SavePng(dir / "content/art/s.png"));
  EXPECT_TRUE(atlas.ApplyOverrides(dir / "content").empty());
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.LiveTextures(), 2u);
  EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), (RectF{0, 0, 1, 1}));
  EXPECT_EQ(device.PageTexture(5), NO_TEXTURE);
}

// Keeps its textures as pictures, filled a strip at a time, like the window's device on
// a GPU: it takes atlas pages scaled to its screen.
class StripDevice final : public RenderDevice {
 public:
  // Called here because the base destructor runs when textures_ is already gone and a virtual call
  // no longer reaches this class's DestroyTexture.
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
  // A page sent in strips starts with one blank texture, so counting here counts pages, however
  // many strips follow. CreateTexture alone is not counted.
  TextureId CreateBlankTexture(SizeI size) override {
    ++uploads;
    return CreateTexture(Image(size.width, size.height));
  }
  // The blank texture must exist already: an unknown id would get an empty picture here, with no
  // room for the rows.
  bool UpdateTextureRows(TextureId texture, int top, const Image& strip) override {
    textures_[texture].Blit(strip, strip.Bounds(), 0, top);
    return true;
  }
  bool ScalesAtlasToScreen() const override { return true; }
  // Drawing leaves no pixels; what the tests look at is the page upload that a sprite draw sets
  // off.
  void DrawQuad(TextureId, const RectF&, const Quad&, Color) override {}
  void FillRect(const RectF&, Color) override {}
  void Clear(Color) override {}
  void Present() override {}
  SizeI ScreenSize() const override { return screen; }
  std::optional<Image> ReadPixels() override { return std::nullopt; }
  const Image& Texture(TextureId texture) { return textures_[texture]; }

  // Open to the tests, which change it between UseAtlas calls to act out a resized window.
  SizeI screen{1280, 720};
  int uploads = 0;

 protected:
  void ApplyClip(const std::optional<RectI>&) override {}

 private:
  std::map<TextureId, Image> textures_;
  // Ids only count up, so the id of a destroyed texture never comes to mean a newer picture.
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
  // 30/120, 15/90, 60/120 and 45/90. These are shares of the page, so they hold at whatever size
  // the page is kept.
  const RectF uv{0.25f, 1.0f / 6, 0.5f, 0.5f};
  StripDevice device;
  // The steps run in order on one device and uploads is the running total, so a number equal to
  // the one before it means that the page was not sent again.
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
    // UseAtlas leaves the pages waiting; each call sends one, and false means none is left. On a
    // step that keeps its page the loop ends at once.
    while (device.UploadWaitingPage()) {
    }
    EXPECT_EQ(device.uploads, step.uploads);
    const Image& page = device.Texture(device.PageTexture(0));
    EXPECT_EQ(page.Size(), step.page);
    EXPECT_EQ(page.Pixel(0, 0), colour);
    EXPECT_EQ(page.Pixel(page.Width() - 1, page.Height() - 1), colour);
    EXPECT_EQ(device.SpriteUv(*atlas.Find("s")), uv) << "sprites keep their place on the page";
  }
  // A new device, since the one above would keep its larger page. 180 of 1080 is a sixth, which
  // would give 20x15, but the floor of one half gives 60x45.
  StripDevice tiny;
  tiny.screen = {320, 180};
  ASSERT_TRUE(tiny.UseAtlas(atlas));
  ASSERT_TRUE(tiny.UploadWaitingPage());
  EXPECT_EQ(tiny.Texture(tiny.PageTexture(0)).Size(), (SizeI{60, 45})) << "never under half";
}

// The window's first frame waits only for the pages it draws from: each page goes up
// when a sprite on it is first drawn, the rest one a call after that, each once.
TEST(RenderDeviceTest, UploadsPagesWhenFirstDrawnFromAndTheRestAfter) {
  test::TempDir dir;
  for (const char* page : {"atlas-0.png", "atlas-1.png", "atlas-2.png"})
    ASSERT_TRUE(Image(16, 16, Rgba8{1, 2, 3, 255}).SavePng(dir / page));
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas
                  .LoadIndex(R"({"pages": ["atlas-0.png", "atlas-1.png", "atlas-2.png"], "sprites": {
        "a": {"page": 0, "rect": [0, 0, 8, 8], "pivot": [0.5, 0.5], "pixelsPerUnit": 8},
        "c": {"page": 2, "rect": [0, 0, 8, 8], "pivot": [0.5, 0.5], "pixelsPerUnit": 8, "border": [2, 2, 2, 2]}}})",
                             dir.Path())
                  .empty());
  atlas.StartDecoding();
  StripDevice device;
  // At 1080 rows the pages keep their full 16x16, so pixel (15, 15) below is the last one.
  device.screen = {1920, 1080};
  ASSERT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.uploads, 0);
  EXPECT_EQ(device.PageTexture(2), NO_TEXTURE);
  // Page 2 goes ahead of pages 0 and 1 because it is drawn from first.
  device.DrawNineSlice(*atlas.Find("c"), {0, 0, 20, 20}, Color{1, 1, 1, 1});
  EXPECT_EQ(device.uploads, 1);
  EXPECT_NE(device.PageTexture(2), NO_TEXTURE);
  device.DrawSprite(*atlas.Find("c"), Quad::FromRect({0, 0, 8, 8}), Color{1, 1, 1, 1});
  EXPECT_TRUE(device.UseAtlas(atlas));
  EXPECT_EQ(device.uploads, 1) << "a page goes up once";
  EXPECT_TRUE(device.UploadWaitingPage());
  EXPECT_NE(device.PageTexture(0), NO_TEXTURE);
  EXPECT_EQ(device.Texture(device.PageTexture(0)).Pixel(15, 15), (Rgba8{1, 2, 3, 255}));
  // This sends page 1, which no sprite uses; waiting pages go up whether or not anything draws
  // from them.
  EXPECT_TRUE(device.UploadWaitingPage());
  EXPECT_FALSE(device.UploadWaitingPage());
  EXPECT_EQ(device.uploads, 3);
  device.DrawSprite(*atlas.Find("a"), Quad::FromRect({0, 0, 8, 8}), Color{1, 1, 1, 1});
  EXPECT_EQ(device.uploads, 3);
  EXPECT_TRUE(device.LastError().empty()) << device.LastError();
}

// The shares baked beside the pages (AtlasShareWriter) hold what scaling the page as it
// is read would; a window at that share reads the baked share as it is, and only while
// it is the page's own: one of another size, or older than the page, is passed over.
TEST(RenderDeviceTest, ReadsThePagesBakedAtItsShare) {
  test::TempDir dir;
  // The colour changes with both x and y and stays within a byte (at most 238 and 178), so a
  // shifted or differently scaled picture cannot compare equal.
  Image picture(120, 90);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      picture.SetPixel(x, y, Rgba8{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 77, 255});
  ASSERT_TRUE(picture.SavePng(dir / "atlas-0.png"));
  const std::string index = R"({"pages": ["atlas-0.png"], "sprites": {"s": {"page": 0, "rect": [30, 15, 60, 45],
        "pivot": [0.5, 0.5], "pixelsPerUnit": 60}}})";
  auto load = [&](SpriteAtlas& atlas, bool ahead) {
    ASSERT_TRUE(atlas.LoadIndex(index, dir.Path()).empty());
    if (ahead) atlas.StartDecoding(8);
  };
  // The sizes are compared first, because memcmp reads as many bytes from b as a holds.
  auto same = [](const Image& a, const Image& b) {
    return a.Size() == b.Size() &&
           std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Pitch()) * a.Height()) == 0;
  };
  // The default 1280x720 screen asks for share 8. The picture is returned as a copy, since the
  // device and its textures end with the call.
  auto shown = [](const SpriteAtlas& atlas) {
    StripDevice device;
    EXPECT_TRUE(device.UseAtlas(atlas)) << device.LastError();
    EXPECT_TRUE(device.UploadWaitingPage());
    return device.Texture(device.PageTexture(0));
  };
  // Read before any share file exists, so this is the page scaled on read, and the later pictures
  // are measured against it. Share 8 of the 120x90 page is 80x60.
  SpriteAtlas scaledOnRead;
  load(scaledOnRead, false);
  ASSERT_FALSE(scaledOnRead.HasShare(0, 8));
  const Image expected = shown(scaledOnRead);
  ASSERT_EQ(expected.Size(), (SizeI{80, 60}));

  ASSERT_TRUE(AtlasShareWriter::Write(scaledOnRead).empty());
  const std::filesystem::path share = AtlasShare::File(dir / "atlas-0.png", 8);
  EXPECT_EQ(share.filename(), "atlas-0.share8.png");
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "read on upload");
    SpriteAtlas atlas;
    load(atlas, ahead);
    EXPECT_TRUE(atlas.HasShare(0, 8));
    EXPECT_FALSE(atlas.HasShare(0, 9));
    EXPECT_TRUE(same(shown(atlas), expected));
  }

  // A share of its own colour shows which file the device read.
  const Rgba8 marked{200, 10, 10, 255};
  ASSERT_TRUE(Image(80, 60, marked).SavePng(share));
  SpriteAtlas atlas;
  load(atlas, true);
  EXPECT_EQ(shown(atlas).Pixel(40, 30), marked);
  // The times are set outright, five seconds apart, so the order of the two files does not hang on
  // how fast the test runs or how finely the disk keeps time.
  const auto later = std::filesystem::last_write_time(share) + std::chrono::seconds(5);
  std::filesystem::last_write_time(dir / "atlas-0.png", later);
  load(atlas, true);
  EXPECT_FALSE(atlas.HasShare(0, 8)) << "the page was baked again after its share";
  EXPECT_TRUE(same(shown(atlas), expected));
  // One column too wide, and made newer than the page on the next line, so that only its size can
  // rule it out.
  ASSERT_TRUE(Image(81, 60, marked).SavePng(share));
  std::filesystem::last_write_time(share, later + std::chrono::seconds(5));
  load(atlas, false);
  EXPECT_FALSE(atlas.HasShare(0, 8)) << "a share of the wrong size";
  EXPECT_TRUE(same(shown(atlas), expected));
}

}  // namespace
}  // namespace platform
