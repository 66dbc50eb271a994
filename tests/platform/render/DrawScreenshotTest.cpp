#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "SceneDrawSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

constexpr const char* REFERENCE = "scene-two-sprites.png";

// Two squares on a dark backdrop: red behind, half-transparent blue in front and
// overlapping it. Drawn by the same pass and software renderer a headless run uses.
Image DrawKnownScene() {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  std::string error;
  auto surface = HeadlessSurface::Create({96, 72}, &error);
  EXPECT_NE(surface, nullptr) << error;
  if (!surface) return {};
  ts.services().Set<Screen>(&surface->screen());

  GameObject& cameraObject = ts.Object("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 1.5f;
  camera.backgroundColor = ColorFromRgba8(24, 32, 56);

  GameObject& back = ts.Object("Back");
  back.transform().SetPosition({-0.3f, -0.2f, 1});
  back.AddComponent<SpriteRenderer>().SetSprite(&squares["red"]);
  GameObject& front = ts.Object("Front");
  front.transform().SetPosition({0.3f, 0.2f, 0});
  // Listed first, yet drawn last: it is nearer.
  front.transform().SetAsFirstSibling();
  SpriteRenderer& glass = front.AddComponent<SpriteRenderer>();
  glass.SetSprite(&squares["blue"]);
  glass.color = {1, 1, 1, 0.5f};

  DrawPass pass(surface->device());
  pass.Draw(ts.scene());
  auto picture = surface->Capture();
  EXPECT_TRUE(picture.has_value());
  return picture ? *picture : Image{};
}

TEST(DrawScreenshot, KnownSceneMatchesItsReference) {
  const Image shot = DrawKnownScene();
  ASSERT_EQ(shot.Size(), (SizeI{96, 72}));
  // Set CAVEKEY_WRITE_REFERENCE=1 to draw the reference afresh (then look at it).
  if (std::getenv("CAVEKEY_WRITE_REFERENCE")) {
    std::string error;
    ASSERT_TRUE(shot.SavePng(test::DataPath(REFERENCE), &error)) << error;
  }

  // 24 pixels a unit, origin at (48, 36). Red covers x 29..53, y 29..53; blue x 43..67, y 19..43.
  const Rgba8 backdrop = shot.Pixel(2, 2);
  EXPECT_EQ(backdrop, (Rgba8{24, 32, 56, 255}));
  const Rgba8 red = shot.Pixel(33, 50);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.b, 60);
  // Half blue over the backdrop, and half blue over red: the red shows through.
  const Rgba8 blueOverBackdrop = shot.Pixel(62, 24);
  EXPECT_NEAR(blueOverBackdrop.b, (56 + 220) / 2, 4);
  EXPECT_NEAR(blueOverBackdrop.r, (24 + 40) / 2, 4);
  const Rgba8 blueOverRed = shot.Pixel(48, 38);
  EXPECT_NEAR(blueOverRed.r, (220 + 40) / 2, 4);
  EXPECT_NEAR(blueOverRed.b, (40 + 220) / 2, 4);

  std::string error;
  const auto reference = Image::LoadPng(test::DataPath(REFERENCE), &error);
  ASSERT_TRUE(reference.has_value()) << error;
  const ImageDifference difference = CompareImages(shot, *reference, 6);
  EXPECT_TRUE(difference.Within(0.01)) << difference.Describe();
}

TEST(DrawScreenshot, RefusesUnusableSizes) {
  std::string error;
  EXPECT_EQ(HeadlessSurface::Create({0, 720}, &error), nullptr);
  EXPECT_TRUE(test::Contains(error, "0x720"));
  EXPECT_EQ(HeadlessSurface::Create({100000, 10}, &error), nullptr);
}

}  // namespace
}  // namespace platform
