#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "SceneDrawSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/HeldPicture.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

// The still taken while the red square stood there stands in for the world after the
// square is put away, tinted; the blue square on the layer over the picture plays live.
// Let go, the cameras draw the world as it is again.
TEST(HeldPicture, TheStillStandsInForTheWorldUntilLetGo) {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  std::string error;
  auto surface = HeadlessSurface::Create({96, 72}, &error);
  ASSERT_NE(surface, nullptr) << error;
  ts.services().Set<Screen>(&surface->screen());
  HeldPicture picture;
  ts.services().Set<HeldPicture>(&picture);

  GameObject& cameraObject = ts.Object("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 1.5f;  // 24 pixels a unit
  camera.backgroundColor = ColorFromRgba8(0, 0, 200);
  GameObject& level = ts.Object("Level");
  level.AddComponent<SpriteRenderer>().SetSprite(&squares["red"]);
  GameObject& effect = ts.Object("Effect");
  effect.layer = HeldPicture::OVER_PICTURE_LAYER;
  effect.transform().SetPosition({1, 0, 0});
  effect.AddComponent<SpriteRenderer>().SetSprite(&squares["green"]);
  effect.SetActive(false);

  DrawPass pass(surface->device());
  EXPECT_FALSE(picture.Take({0.5f, 0.5f, 0.5f, 1})) << "nothing takes stills yet";
  picture.SetTaker([&] { return pass.TakePicture(ts.scene()); });
  ASSERT_TRUE(picture.Take({0.5f, 0.5f, 0.5f, 1}));
  level.SetActive(false);
  effect.SetActive(true);

  pass.Draw(ts.scene());
  auto held = surface->Capture();
  ASSERT_TRUE(held);
  const Rgba8 middle = held->Pixel(48, 36);
  EXPECT_NEAR(middle.r, 110, 3) << "the red square, tinted";
  EXPECT_LT(middle.g, 30);
  EXPECT_NEAR(held->Pixel(4, 4).b, 100, 3) << "the camera's background as it was, tinted";
  EXPECT_EQ(held->Pixel(72, 36), (Rgba8{40, 200, 60, 255})) << "the layer over the picture plays on";

  picture.Release();
  pass.Draw(ts.scene());
  auto after = surface->Capture();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->Pixel(48, 36), (Rgba8{0, 0, 200, 255})) << "the world as it is now";
}

}  // namespace
}  // namespace platform
