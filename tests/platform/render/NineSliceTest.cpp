#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RenderTestSupport.h"
#include "platform/render/NineSlice.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/SpriteAtlas.h"
#include "support/Sanitizer.h"

namespace platform {
namespace {

Sprite Panel() {
  Sprite s;
  s.rect = {10, 20, 30, 40};
  s.border = {4, 6, 8, 10};  // left, bottom, right, top
  return s;
}

TEST(NineSlice, CornersKeepTheirSizeAndTheCentreStretches) {
  std::vector<NineSlicePatch> patches = SliceNine(Panel(), {100, 200, 300, 400});
  ASSERT_EQ(patches.size(), 9u);
  // Top-left corner.
  EXPECT_EQ(patches[0].source, (RectI{10, 20, 4, 10}));
  EXPECT_EQ(patches[0].destination, (RectF{100, 200, 4, 10}));
  // Centre.
  EXPECT_EQ(patches[4].source, (RectI{14, 30, 18, 24}));
  EXPECT_EQ(patches[4].destination, (RectF{104, 210, 288, 384}));
  // Bottom-right corner.
  EXPECT_EQ(patches[8].source, (RectI{32, 54, 8, 6}));
  EXPECT_EQ(patches[8].destination, (RectF{392, 594, 8, 6}));
}

TEST(NineSlice, ScalesBordersAndShrinksThemToFit) {
  std::vector<NineSlicePatch> scaled = SliceNine(Panel(), {0, 0, 300, 400}, 2.0f);
  EXPECT_EQ(scaled[0].destination, (RectF{0, 0, 8, 20}));

  // 12 px of left and right border into 6 px: both halve, no centre column remains.
  std::vector<NineSlicePatch> tight = SliceNine(Panel(), {0, 0, 6, 100});
  ASSERT_EQ(tight.size(), 6u);
  EXPECT_FLOAT_EQ(tight[0].destination.w, 2.0f);
  EXPECT_FLOAT_EQ(tight[1].destination.x, 2.0f);
  EXPECT_FLOAT_EQ(tight[1].destination.w, 4.0f);

  EXPECT_TRUE(SliceNine(Panel(), {0, 0, -5, 10}).empty());
}

TEST(NineSlice, PlainSpriteIsOnePatch) {
  Sprite s;
  s.rect = {1, 2, 3, 4};
  std::vector<NineSlicePatch> patches = SliceNine(s, {5, 6, 70, 80});
  ASSERT_EQ(patches.size(), 1u);
  EXPECT_EQ(patches[0].source, s.rect);
  EXPECT_EQ(patches[0].destination, (RectF{5, 6, 70, 80}));
}

TEST(NineSlice, EdgesLandOnWholePixelsSoPatchesMeet) {
  std::vector<NineSlicePatch> patches = SliceNine(Panel(), {10.6f, 7.7f, 101.45f, 63.3f}, 0.6667f);
  ASSERT_EQ(patches.size(), 9u);
  for (const NineSlicePatch& patch : patches) {
    EXPECT_EQ(patch.destination.x, std::round(patch.destination.x));
    EXPECT_EQ(patch.destination.w, std::round(patch.destination.w));
  }
  // Each patch starts where the one before it in its row ends.
  EXPECT_EQ(patches[0].destination.Right(), patches[1].destination.x);
  EXPECT_EQ(patches[1].destination.Right(), patches[2].destination.x);
  EXPECT_EQ(patches[0].destination.Bottom(), patches[3].destination.y);
}

// A flat green panel sprite framed by magenta on its page, so both a gap between
// patches (the backdrop shows) and sampling outside the sprite (magenta) show up.
class NineSliceDrawing : public testing::Test {
 protected:
  static constexpr Rgba8 PANEL{40, 200, 60, 255};
  static constexpr Rgba8 BACKDROP{0, 0, 0, 255};

  void SetUp() override {
    Image page(64, 64);
    page.FillRect({0, 0, 64, 64}, {255, 0, 255, 255});
    page.FillRect({16, 16, 32, 32}, PANEL);
    std::string error;
    ASSERT_TRUE(page.SavePng(dir / "atlas-0.png", &error)) << error;
    const auto faults = atlas.LoadIndex(
        R"({"pages": ["atlas-0.png"], "sprites": {"panel": {"page": 0, "rect": [16, 16, 32, 32],
                "pivot": [0.5, 0.5], "pixelsPerUnit": 32, "border": [10, 9, 11, 12]}}})",
        dir.Path());
    ASSERT_TRUE(faults.empty()) << faults.front();
  }

  // Every pixel two or more pixels inside the panel is the panel's colour.
  void ExpectSeamless(SdlRenderDevice& device) {
    ASSERT_TRUE(device.UseAtlas(atlas));
    const Sprite& panel = *atlas.Find("panel");
    const struct {
      RectF box;
      float scale;
    } cases[] = {{{10.6f, 7.7f, 101.45f, 63.3f}, 0.6667f},
                 {{3.3f, 5.5f, 77.7f, 40.9f}, 1.37f},
                 {{20.49f, 12.51f, 150.2f, 90.8f}, 2.71f},
                 {{0.9f, 0.1f, 33.3f, 25.25f}, 0.5f}};
    for (const auto& c : cases) {
      device.Clear(ColorFromRgba8(BACKDROP.r, BACKDROP.g, BACKDROP.b));
      device.DrawNineSlice(panel, c.box, colors::WHITE, c.scale);
      const auto shot = device.ReadPixels();
      ASSERT_TRUE(shot.has_value()) << device.LastError();
      int wrong = 0;
      for (int y = static_cast<int>(std::ceil(c.box.y + 2)); y + 2 < c.box.Bottom(); ++y)
        for (int x = static_cast<int>(std::ceil(c.box.x + 2)); x + 2 < c.box.Right(); ++x)
          if (shot->Pixel(x, y) != PANEL && wrong++ == 0)
            ADD_FAILURE() << "scale " << c.scale << ": pixel " << x << "," << y << " is not the panel's";
      EXPECT_EQ(wrong, 0) << "scale " << c.scale;
    }
  }

  test::TempDir dir;
  SpriteAtlas atlas;
};

TEST_F(NineSliceDrawing, SoftwareRendererLeavesNoSeams) {
  std::string error;
  auto device = SdlRenderDevice::Headless({200, 120}, &error);
  ASSERT_NE(device, nullptr) << error;
  ExpectSeamless(*device);
}

TEST_F(NineSliceDrawing, AcceleratedRendererLeavesNoSeams) {
#if CAVEKEY_ASAN
  // Mesa's GL driver keeps allocations past exit that the leak checker reports;
  // the plain build runs this case.
  GTEST_SKIP() << "not under the address sanitizer";
#endif
  // SDL's off-screen video driver gives a GL renderer where Mesa is installed.
  if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << SDL_GetError();
  // As large as the view the atlas is baked for, so the page is drawn as baked (a smaller
  // window would hold it scaled down; the panel sits against magenta, not bled edges).
  SDL_Window* window = SDL_CreateWindow("seams", 0, 0, RenderDevice::ATLAS_VIEW.width, RenderDevice::ATLAS_VIEW.height,
                                        SDL_WINDOW_HIDDEN);
  std::unique_ptr<SdlRenderDevice> device = window ? SdlRenderDevice::ForWindow(window, false) : nullptr;
  if (device && !device->IsSoftware()) ExpectSeamless(*device);
  const bool accelerated = device && !device->IsSoftware();
  device.reset();
  if (window) SDL_DestroyWindow(window);
  SDL_VideoQuit();
  if (!accelerated) GTEST_SKIP() << "no accelerated renderer here";
}

}  // namespace
}  // namespace platform
