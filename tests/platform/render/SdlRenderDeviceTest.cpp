/*
 * Draws on a headless SDL device and checks the pixels read back, from single fills up to a whole
 * reference picture. The small tests clear, draw and call ReadPixels, then compare chosen pixels
 * with values worked out by hand. The screenshot test bakes its own atlas, draws one scene from
 * it, compares that with a stored PNG and draws the scene a second time. Draw calls return no
 * status, so failures are looked for in LastError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "RenderTestSupport.h"
#include "platform/render/Font.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {
namespace {

constexpr Color BACKDROP = ColorFromRgba8(24, 32, 56);

// A failure is recorded with its reason but does not stop the test, so callers assert on the
// pointer before using it.
std::unique_ptr<SdlRenderDevice> MakeDevice(SizeI size) {
  std::string error;
  auto device = SdlRenderDevice::Headless(size, &error);
  EXPECT_NE(device, nullptr) << error;
  return device;
}

TEST(SdlRenderDevice, HeadlessDeviceReadsBackWhatWasDrawn) {
  auto device = MakeDevice({40, 30});
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsHeadless());
  EXPECT_EQ(device->ScreenSize(), (SizeI{40, 30}));
  device->Clear(BACKDROP);
  device->FillRect({10, 10, 5, 5}, ColorFromRgba8(200, 100, 0));
  // Half-transparent white over the backdrop blends half way.
  device->FillRect({20, 10, 5, 5}, Faded(colors::WHITE, 0.5f));
  // The clip ends at x = 12, so the 40-wide bar drawn next shows only in x 0 to 11: pixel (5, 22)
  // turns white and (20, 22) keeps the backdrop.
  device->PushClip({0, 0, 12, 30});
  device->FillRect({0, 20, 40, 5}, colors::WHITE);
  device->PopClip();
  auto image = device->ReadPixels();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixel(0, 0), (Rgba8{24, 32, 56, 255}));
  EXPECT_EQ(image->Pixel(12, 12), (Rgba8{200, 100, 0, 255}));
  Rgba8 blended = image->Pixel(22, 12);
  // Red works out at (24 + 255) / 2 = 139 and blue at 155; the margin of 2 allows for rounding in
  // the blend.
  EXPECT_NEAR(blended.r, (24 + 255) / 2, 2);
  EXPECT_NEAR(blended.b, (56 + 255) / 2, 2);
  EXPECT_EQ(image->Pixel(5, 22), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(image->Pixel(20, 22), (Rgba8{24, 32, 56, 255}));

  std::string error;
  EXPECT_EQ(SdlRenderDevice::Headless({0, 10}, &error), nullptr);
  EXPECT_TRUE(test::Contains(error, "out of range"));
}

struct Orientation {
  const char* label;
  Quad (*make)(const Quad&);
  // Which texel lands in the top-left, top-right, bottom-left, bottom-right corner.
  const char* corners;
};

// Names a pixel by its bright channels. White is tested first because it would also pass the red
// test. A pixel with no bright channel, such as the cleared black, gives '.', so an uncovered
// corner matches no expected letter.
char TexelAt(const Image& image, int x, int y) {
  Rgba8 p = image.Pixel(x, y);
  if (p.r > 200 && p.g > 200) return 'W';
  if (p.r > 200) return 'R';
  if (p.g > 200) return 'G';
  if (p.b > 200) return 'B';
  return '.';
}

TEST(SdlRenderDevice, QuadsFlipAndTurnWithTheirCorners) {
  auto device = MakeDevice({8, 8});
  ASSERT_NE(device, nullptr);
  // Red, green on top; blue, white below.
  Image picture(2, 2, Rgba8{255, 0, 0, 255});
  picture.SetPixel(1, 0, Rgba8{0, 255, 0, 255});
  picture.SetPixel(0, 1, Rgba8{0, 0, 255, 255});
  picture.SetPixel(1, 1, Rgba8{255, 255, 255, 255});
  TextureId texture = device->CreateTexture(picture);
  ASSERT_NE(texture, NO_TEXTURE);
  // A positive angle turns clockwise on screen: blue moves from the bottom-left to the top-left
  // and red to the top-right, so "RGBW" becomes "BRWG". (4, 4) is the centre of the 8 x 8 quad, so
  // a quarter turn maps the square onto itself. The last case mirrors to "GRWB" first, and turning
  // that clockwise gives "WGBR".
  const Orientation orientations[] = {
      {"upright", [](const Quad& q) { return q; }, "RGBW"},
      {"flipped x", [](const Quad& q) { return q.FlippedX(); }, "GRWB"},
      {"flipped y", [](const Quad& q) { return q.FlippedY(); }, "BWRG"},
      {"half turn", [](const Quad& q) { return q.FlippedX().FlippedY(); }, "WBGR"},
      {"quarter turn",
       [](const Quad& q) {
         return q.Rotated({4, 4}, static_cast<float>(M_PI) / 2.0f);
       },
       "BRWG"},
      {"three quarters",
       [](const Quad& q) {
         return q.Rotated({4, 4}, -static_cast<float>(M_PI) / 2.0f);
       },
       "GWRB"},
      {"quarter turn flipped",
       [](const Quad& q) {
         return q.FlippedX().Rotated({4, 4}, static_cast<float>(M_PI) / 2.0f);
       },
       "WGBR"},
  };
  for (const Orientation& o : orientations) {
    device->Clear(colors::BLACK);
    // Each of the 2 x 2 texels covers 4 x 4 pixels, so the corner pixels read below stay clear of
    // the seams between colours.
    device->DrawQuad(texture, {0, 0, 1, 1}, o.make(Quad::FromRect({0, 0, 8, 8})), colors::WHITE);
    auto image = device->ReadPixels();
    ASSERT_TRUE(image);
    std::string seen{TexelAt(*image, 0, 0), TexelAt(*image, 7, 0), TexelAt(*image, 0, 7), TexelAt(*image, 7, 7)};
    EXPECT_EQ(seen, o.corners) << o.label;
  }
}

TEST(SdlRenderDevice, QuadsAreTintedAndTexturesReplaced) {
  auto device = MakeDevice({4, 4});
  ASSERT_NE(device, nullptr);
  TextureId texture = device->CreateTexture(Image(2, 2, Rgba8{255, 255, 255, 255}));
  ASSERT_NE(texture, NO_TEXTURE);
  device->Clear(colors::BLACK);
  // White times the tint, blended over black: red 255 * 1 * 0.5 is about 128, green 255 * 0.5 *
  // 0.5 about 64, blue 0.
  device->DrawQuad(texture, {0, 0, 1, 1}, Quad::FromRect({0, 0, 4, 4}), Color{1.0f, 0.5f, 0.0f, 0.5f});
  auto image = device->ReadPixels();
  ASSERT_TRUE(image);
  EXPECT_NEAR(image->Pixel(2, 2).r, 128, 3);
  EXPECT_NEAR(image->Pixel(2, 2).g, 64, 3);
  EXPECT_EQ(image->Pixel(2, 2).b, 0);

  EXPECT_TRUE(device->UpdateTexture(texture, Image(4, 4, Rgba8{0, 0, 255, 255})));
  EXPECT_EQ(device->TextureSize(texture), (SizeI{4, 4}));
  device->DestroyTexture(texture);
  EXPECT_EQ(device->TextureSize(texture), (SizeI{}));
  // Drawing with a destroyed id must leave a message in LastError.
  device->DrawQuad(texture, {0, 0, 1, 1}, Quad::FromRect({0, 0, 4, 4}), colors::WHITE);
  EXPECT_TRUE(test::Contains(device->LastError(), "unknown texture"));
}

// A small known picture: a nine-slice panel, a rotated and a flipped sprite, a line of text.
Image DrawReferenceScene(SdlRenderDevice& device, const SpriteAtlas& atlas, Font& font) {
  device.UseAtlas(atlas);
  device.Clear(BACKDROP);
  device.DrawNineSlice(*atlas.Find("panel"), {8, 8, 96, 52}, colors::WHITE);
  const Sprite& arrow = *atlas.Find("arrow");
  Quad arrowQuad = Quad::FromRect({116, 12, 32, 32});
  // (132, 28) is the middle of the 32 x 32 box at (116, 12), so the arrow turns in place by 30
  // degrees.
  device.DrawSprite(arrow, arrowQuad.Rotated({132, 28}, static_cast<float>(M_PI) / 6.0f), colors::WHITE);
  device.DrawSprite(arrow, Quad::FromRect({120, 50, 24, 24}).FlippedX(), ColorFromRgba8(255, 220, 120, 200));
  device.DrawText(font, 16, "Cave Key 42", {8, 74, 144, 24}, {HorizontalAlignment::CENTRE, VerticalAlignment::MIDDLE},
                  colors::WHITE);
  return *device.ReadPixels();
}

// The ASSERT macros need a void function and leave only this one; a failed save shows up in the
// caller when it loads the atlas.
void BakeTestAtlas(const test::TempDir& dir) {
  Image page(64, 32, Rgba8{0, 0, 0, 0});
  // Panel: dark frame, light inside, a marked corner.
  page.FillRect({0, 0, 24, 24}, Rgba8{40, 30, 20, 255});
  page.FillRect({3, 3, 18, 18}, Rgba8{210, 180, 120, 255});
  // The mark is 6 pixels wide and the border 8, so it lies wholly inside one corner slice and
  // shows if slices get swapped.
  page.FillRect({0, 0, 6, 6}, Rgba8{200, 40, 40, 255});
  // Arrow: a green triangle pointing right with a yellow tip.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (std::abs(y - 7.5) <= (16 - x) / 2.0) page.SetPixel(32 + x, y, Rgba8{40, 180, 60, 255});
  // The triangle above narrows from all 16 rows at its left edge to rows 7 and 8 in its last
  // column; this patch starts at its column 12.
  page.FillRect({44, 6, 3, 4}, Rgba8{250, 230, 40, 255});
  ASSERT_TRUE(page.SavePng(dir / "atlas-0.png"));
  dir.Write("atlas.json", R"({"pages": ["atlas-0.png"], "sprites": {
        "panel": {"page": 0, "rect": [0, 0, 24, 24], "pivot": [0.5, 0.5], "pixelsPerUnit": 24, "border": [8, 8, 8, 8]},
        "arrow": {"page": 0, "rect": [32, 0, 16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 16}}})");
}

TEST(SdlRenderDevice, ScreenshotMatchesTheReference) {
  test::TempDir dir;
  BakeTestAtlas(dir);
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Load(dir / "atlas.json").empty());
  std::string error;
  auto font = Font::LoadFile(test::FontPath(), &error);
  ASSERT_NE(font, nullptr) << error;
  // Created last, so it is destroyed before the font and atlas it draws with.
  auto device = MakeDevice({160, 104});
  ASSERT_NE(device, nullptr);

  Image actual = DrawReferenceScene(*device, atlas, *font);
  EXPECT_TRUE(device->LastError().empty()) << device->LastError();
  std::filesystem::path reference = test::DataPath("screenshot-reference.png");
  // Regenerate with CAVEKEY_UPDATE_REFERENCE=1 after a deliberate change, then look at it.
  if (std::getenv("CAVEKEY_UPDATE_REFERENCE")) {
    ASSERT_TRUE(actual.SavePng(reference));
  }

  auto expected = Image::LoadPng(reference, &error);
  ASSERT_TRUE(expected) << error;
  ImageDifference difference = CompareImages(actual, *expected, 16);
  if (!difference.Within(0.01)) {
    actual.SavePng(std::filesystem::path(CAVEKEY_BUILD_DIR) / "screenshot-actual.png");
  }
  EXPECT_TRUE(difference.Within(0.01)) << difference.Describe();

  // Drawing the same again, text glyphs now cached, gives the same picture.
  Image second = DrawReferenceScene(*device, atlas, *font);
  EXPECT_EQ(CompareImages(second, actual, 0).differingPixels, 0);
  device->ForgetFont(*font);
}

}  // namespace
}  // namespace platform
