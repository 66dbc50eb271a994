#include <gtest/gtest.h>

#include <cmath>

#include "SceneDrawSupport.h"
#include "platform/core/Validator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/ParallaxLayer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

struct LayerCase {
  const char* label;
  float cameraX;
  Vec2 share;
  float period;  // 0: edge to edge
  float scaleX;
};

// A 200 x 100 pixel screen; the camera sees 4 x 2 units at 50 pixels a unit. The layer is
// the one-unit "red" square under the camera.
class ParallaxLayerTest : public testing::TestWithParam<LayerCase> {
 protected:
  ParallaxLayerTest() {
    ts.services().Set<SpriteAtlas>(&squares.atlas());
    camera.orthographicSize = 1;
    layerObject.transform().SetParent(&cameraObject.transform(), false);
    layerObject.transform().SetLocalPosition({0.25f, -0.5f, 10});
    layer.sprite = &squares["red"];
  }
  std::vector<drawtest::RecordingDevice::Call> Quads() {
    device.calls.clear();
    pass.Draw(ts.scene());
    std::vector<drawtest::RecordingDevice::Call> quads;
    for (const auto& call : device.calls) {
      if (call.what == "quad") quads.push_back(call);
    }
    return quads;
  }

  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  drawtest::RecordingDevice device;
  DrawPass pass{device};
  GameObject& cameraObject = ts.Object("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  GameObject& layerObject = ts.Object("Layer");
  ParallaxLayer& layer = layerObject.AddComponent<ParallaxLayer>();
};

// Wherever the camera is, the copies run across the whole view, each where the share of
// the camera's motion puts the layer, with no gap or overlap between neighbours.
TEST_P(ParallaxLayerTest, RepeatsAcrossTheViewWhereTheShareOfTheCameraPutsIt) {
  const LayerCase& c = GetParam();
  cameraObject.transform().SetPosition({c.cameraX, 0, -10});
  layerObject.transform().SetLocalScale({c.scaleX, 1, 1});
  layer.cameraShare = c.share;
  layer.period = c.period;

  const auto quads = Quads();
  ASSERT_FALSE(quads.empty());
  const float ppu = 50;
  const float width = c.scaleX * ppu;
  const float step = (c.period > 0 ? c.period : c.scaleX) * ppu;
  // Copy 0's left edge in device pixels: the layer's x (share of the camera's x plus the
  // local x) less half its width, seen from the camera.
  const float layerX = c.share.x * c.cameraX + 0.25f;
  const float copy0 = (layerX - c.scaleX / 2 - c.cameraX) * ppu + 100;
  for (size_t i = 0; i < quads.size(); ++i) {
    const Quad& q = quads[i].quad;
    EXPECT_NEAR(q.corners[1].x - q.corners[0].x, width, 1e-3) << i;
    const float k = (q.corners[0].x - copy0) / step;
    EXPECT_NEAR(k, std::round(k), 1e-3) << "copy " << i << " sits a whole number of repeats from copy 0";
    if (i > 0) {
      EXPECT_NEAR(q.corners[0].x - quads[i - 1].quad.corners[0].x, step, 1e-3) << i;
    }
    // Vertically: share of the camera's y (0 here) plus the local y, bottom at the pivot.
    EXPECT_NEAR(q.corners[3].y, 50 + 0.5f * ppu + 0.5f * ppu, 1e-3);
  }
  EXPECT_LE(quads.front().quad.corners[0].x, 0 + (c.period > 0 ? step - width : 0));
  EXPECT_GT(quads.front().quad.corners[1].x, 0 - (c.period > 0 ? step : 0));
  EXPECT_GE(quads.back().quad.corners[1].x, 200 - (c.period > 0 ? step - width : 0));
  EXPECT_LT(quads.back().quad.corners[0].x, 200);
}

INSTANTIATE_TEST_SUITE_P(Table, ParallaxLayerTest,
                         testing::Values(LayerCase{"stays with the camera", 0, {1, 1}, 0, 1},
                                         LayerCase{"far layer, camera far along", 1234.5f, {0.9f, 1}, 0, 1},
                                         LayerCase{"world-fixed, camera left of it", -37.3f, {0, 1}, 0, 1},
                                         LayerCase{"wide copies", 17.2f, {0.5f, 1}, 0, 2.5f},
                                         LayerCase{"copies with gaps", 5.7f, {0.7f, 1}, 3, 1}),
                         test::LabelName<LayerCase>);

TEST(ParallaxLayerFill, FillsFromTheLayersBottomToTheViewsBottom) {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  drawtest::RecordingDevice device;
  DrawPass pass{device};
  GameObject& cameraObject = ts.Object("Camera");
  cameraObject.AddComponent<Camera>().orthographicSize = 1;
  cameraObject.transform().SetPosition({0, -4, -10});
  GameObject& layerObject = ts.Object("Layer", &cameraObject);
  layerObject.transform().SetLocalPosition({0, 0, 10});
  ParallaxLayer& layer = layerObject.AddComponent<ParallaxLayer>();
  layer.sprite = &squares["red"];
  // Half the camera's drop: the layer sits at y -2, its bottom half a unit above the
  // view's top edge (y -3), so the fill under it is all the view shows of it.
  layer.cameraShare = {1, 0.5f};
  layer.fillBelow = {0.2f, 0.5f, 0.2f, 1};
  pass.Draw(ts.scene());
  bool filled = false;
  for (const auto& call : device.calls) {
    if (call.what == "fill" && call.colour.g == 0.5f) {
      filled = true;
      EXPECT_FLOAT_EQ(call.quad.corners[0].y, -25) << "from the layer's bottom edge, above the view";
      EXPECT_FLOAT_EQ(call.quad.corners[2].y, 100);
      EXPECT_FLOAT_EQ(call.quad.corners[2].x - call.quad.corners[0].x, 200);
    }
  }
  EXPECT_TRUE(filled);
}

}  // namespace
}  // namespace platform
