/*
 * Checks how a camera relates screen pixels to the world, which layers it sees and how it limits
 * its aspect ratio. The size in pixels comes from the Screen service or, for the aspect tests,
 * from a size passed in or the recording device. Two tables drive the parameterised tests, and
 * each row gives its inputs with the expected result. The last test draws a frame and checks the
 * order of the fills, since the bars have to lie beneath the view.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "SceneDrawSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/Screen.h"
#include "support/TestScene.h"

namespace platform {
namespace {

struct ScreenCase {
  const char* label;
  SizeI screen;
  Vec3 cameraPosition;
  float rotation;
  // Half the height of the view in world units: with 5 the camera sees from 5 below its centre to
  // 5 above.
  float orthographicSize;
  Rect viewport;
  // Pixels from the bottom left corner in x and y. The z part is the depth in front of the camera,
  // so depth 10 from a camera at z = -10 gives world z = 0.
  Vec3 screenPoint;
  Vec3 world;
};

class CameraScreenToWorld : public testing::TestWithParam<ScreenCase> {};

TEST_P(CameraScreenToWorld, MapsScreenPixelsToTheWorldAndBack) {
  const ScreenCase& c = GetParam();
  cavekey::testing::TestScene ts;
  Screen screen;
  screen.SetSize(c.screen);
  ts.services().Set<Screen>(&screen);
  GameObject& object = ts.Object("Camera");
  object.transform().SetPosition(c.cameraPosition);
  object.transform().SetRotation(c.rotation);
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = c.orthographicSize;
  camera.viewport = c.viewport;

  // Goes to the world and back, so an error in only one of the two directions is caught by the
  // second half.
  const Vec3 world = camera.ScreenToWorldPoint(c.screenPoint);
  EXPECT_NEAR(world.x, c.world.x, 1e-4);
  EXPECT_NEAR(world.y, c.world.y, 1e-4);
  EXPECT_NEAR(world.z, c.world.z, 1e-4);
  const Vec3 back = camera.WorldToScreenPoint(world);
  // Pixels get a looser tolerance than world units. At a height of 720 and a size of 5, one world
  // unit is 72 pixels, which magnifies any rounding.
  EXPECT_NEAR(back.x, c.screenPoint.x, 1e-2);
  EXPECT_NEAR(back.y, c.screenPoint.y, 1e-2);
  EXPECT_NEAR(back.z, c.screenPoint.z, 1e-4);
}

// At 16:9 and size 5 the half width is 5 * 16 / 9, about 8.89. For the left half viewport, 500 by
// 500 pixels remain, so pixel (500, 500) is its top right corner and lies at (5, 5). The turned
// camera has a half width of 2; its right edge, turned by 90 degrees, points up, so (1, 1) becomes
// (1, 3).
INSTANTIATE_TEST_SUITE_P(
    Table, CameraScreenToWorld,
    testing::Values(
        ScreenCase{"centre is the camera", {1280, 720}, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {640, 360, 0}, {0, 0, -10}},
        ScreenCase{
            "top right at 16:9", {1280, 720}, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {1280, 720, 0}, {5 * 16.0f / 9, 5, -10}},
        ScreenCase{
            "bottom left at 16:9", {1280, 720}, {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {0, 0, 0}, {-5 * 16.0f / 9, -5, -10}},
        ScreenCase{"moved camera at 4:3, depth in front",
                   {800, 600},
                   {3, 2, -10},
                   0,
                   5,
                   {0, 0, 1, 1},
                   {800, 600, 10},
                   {3 + 5 * 4.0f / 3, 7, 0}},
        ScreenCase{"full HD, small view",
                   {1920, 1080},
                   {-4, 1, 0},
                   0,
                   3,
                   {0, 0, 1, 1},
                   {0, 1080, 0},
                   {-4 - 3 * 16.0f / 9, 4, 0}},
        ScreenCase{"left half viewport", {1000, 500}, {0, 0, 0}, 0, 5, {0, 0, 0.5f, 1}, {500, 500, 0}, {5, 5, 0}},
        ScreenCase{"turned camera", {200, 100}, {1, 1, 0}, 90, 1, {0, 0, 1, 1}, {200, 50, 0}, {1, 3, 0}}),
    test::LabelName<ScreenCase>);

TEST(Camera, PixelSizeFollowsTheScreenService) {
  cavekey::testing::TestScene ts;
  Camera& camera = ts.Object("Camera").AddComponent<Camera>();
  // Without a screen the headless default holds.
  EXPECT_EQ(camera.pixelWidth(), 1280);
  EXPECT_EQ(camera.pixelHeight(), 720);

  // The service is set after the camera was created and asked for its size, so the camera must
  // look it up again and not keep the earlier answer.
  Screen screen;
  screen.SetSize({1024, 768});
  ts.services().Set<Screen>(&screen);
  // Half of each side: 1024 becomes 512 and 768 becomes 384. The aspect stays 4:3, and with the
  // default size of 5 the half width is about 6.67.
  camera.viewport = {0.5f, 0, 0.5f, 0.5f};
  EXPECT_EQ(camera.pixelWidth(), 512);
  EXPECT_EQ(camera.pixelHeight(), 384);
  EXPECT_FLOAT_EQ(camera.aspect(), 512.0f / 384.0f);
  EXPECT_FLOAT_EQ(camera.halfExtents().x, 5 * 512.0f / 384.0f);
}

TEST(Camera, CullingMaskSelectsLayers) {
  cavekey::testing::TestScene ts;
  Camera& camera = ts.Object("Camera").AddComponent<Camera>();
  // A new camera sees the lowest and the highest of the 32 layers.
  EXPECT_TRUE(camera.SeesLayer(0));
  EXPECT_TRUE(camera.SeesLayer(31));
  camera.cullingMask = (1 << 5) | 1;
  EXPECT_TRUE(camera.SeesLayer(5));
  EXPECT_FALSE(camera.SeesLayer(4));
  // Numbers outside 0 to 31 must be refused before any shift, as shifting a 32-bit value by 32 or
  // by a negative count is undefined in C++.
  EXPECT_FALSE(camera.SeesLayer(32));
  EXPECT_FALSE(camera.SeesLayer(-1));
}

struct AspectCase {
  const char* label;
  SizeI screen;
  RectF view;  // screen pixels, bottom-left origin
};

class CameraAspectLimits : public testing::TestWithParam<AspectCase> {};

// Between 4:3 and 21:9 the view is the whole screen; beyond, it stops at the limit and
// sits centred between whole-pixel bars.
TEST_P(CameraAspectLimits, KeepsTheViewBetweenTheLimits) {
  const AspectCase& c = GetParam();
  cavekey::testing::TestScene ts;
  Camera& camera = ts.Object("Camera").AddComponent<Camera>();
  // Width divided by height, so the minimum adds bars above and below and the maximum adds them
  // left and right.
  camera.minAspect = 4.0f / 3;
  camera.maxAspect = 21.0f / 9;
  const RectF r = camera.PixelRect(c.screen);
  EXPECT_FLOAT_EQ(r.x, c.view.x);
  EXPECT_FLOAT_EQ(r.y, c.view.y);
  EXPECT_FLOAT_EQ(r.w, c.view.w);
  EXPECT_FLOAT_EQ(r.h, c.view.h);
  // The viewport rectangle ignores the limits and still covers the whole screen; only PixelRect is
  // narrowed.
  const RectF whole = camera.ViewportPixelRect(c.screen);
  EXPECT_FLOAT_EQ(whole.w, static_cast<float>(c.screen.width));
  EXPECT_FLOAT_EQ(whole.h, static_cast<float>(c.screen.height));
}

// At 1280 by 400 the limit allows 400 * 21 / 9, about 933.3 pixels. The view takes 934, which
// leaves a whole 173 for each bar. At 600 by 720 the height becomes 600 * 3 / 4 = 450, with bars
// of (720 - 450) / 2 = 135.
INSTANTIATE_TEST_SUITE_P(Table, CameraAspectLimits,
                         testing::Values(AspectCase{"16 by 9", {1280, 720}, {0, 0, 1280, 720}},
                                         AspectCase{"4 by 3", {1024, 768}, {0, 0, 1024, 768}},
                                         AspectCase{"21 by 9", {2520, 1080}, {0, 0, 2520, 1080}},
                                         AspectCase{"very wide", {1280, 400}, {173, 0, 934, 400}},
                                         AspectCase{"portrait", {600, 720}, {0, 135, 600, 450}}),
                         test::LabelName<AspectCase>);

TEST(CameraAspectLimits, BarsFillWhatTheViewLeavesOfTheScreen) {
  // Records the draw calls in order, so the test can check what was filled and when.
  drawtest::RecordingDevice device({1280, 400});
  cavekey::testing::TestScene ts;
  Camera& camera = ts.Object("Camera").AddComponent<Camera>();
  camera.maxAspect = 21.0f / 9;
  // Blue, to tell the view's background from the black bars.
  camera.backgroundColor = {0, 0, 1, 1};
  DrawPass pass{device};
  pass.Draw(ts.scene());
  // An assertion that stops the test, since the lines below index the first two calls.
  ASSERT_GE(device.calls.size(), 2u);
  EXPECT_EQ(device.calls[0].what, "fill");
  EXPECT_EQ(device.calls[0].colour, (Color{0, 0, 0, 1})) << "bars first, over the whole screen";
  EXPECT_EQ(device.calls[1].what, "fill") << "then the view's own background, not a whole-screen clear";
  // The left edge is at 173 and the right edge at 173 + 934 = 1107, the same view as in the very
  // wide row of the table.
  EXPECT_FLOAT_EQ(device.calls[1].quad.corners[0].x, 173);
  EXPECT_FLOAT_EQ(device.calls[1].quad.corners[1].x, 1107);
}

}  // namespace
}  // namespace platform
