/*
 * Draws small scenes through a DrawPass into a recording device and checks the calls that come
 * out: their order, pixel corners, colours and what is left out. The fixture supplies one camera,
 * a helper that adds sprites and a Draw() that records a single pass and returns the sprite names.
 * Tests that care about clears, fills or positions read device.calls afterwards, where the
 * camera's background comes before its sprites. No test runs a frame, so a change to the scene has
 * to show in the very next Draw().
 */
#include <gtest/gtest.h>

#include "SceneDrawSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawInterpolation.h"
#include "platform/render/DrawPass.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;

// A 200 x 100 pixel screen; the camera at the origin sees 4 x 2 units at 50 pixels a unit.
class DrawPassTest : public testing::Test {
 protected:
  DrawPassTest() {
    ts.services().Set<SpriteAtlas>(&squares.atlas());
    camera.orthographicSize = 1;
    camera.backgroundColor = {0, 0, 1, 1};
  }
  // Returns the renderer so a test can go on to set its order, colour or layer. The position is
  // set after the parent is in place.
  SpriteRenderer& Sprite(const char* name, const char* sprite, Vec3 position, GameObject* parent = nullptr) {
    GameObject& object = ts.Object(name, parent);
    object.transform().SetPosition(position);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(&squares[sprite]);
    return renderer;
  }
  // Clears the record first, so counts and indices in device.calls refer to this pass alone. The
  // returned names leave out clears and fills.
  Names Draw() {
    device.calls.clear();
    pass.Draw(ts.scene());
    return device.SpritesDrawn(squares.atlas());
  }

  drawtest::SquareAtlas squares;
  // Order matters from here on: pass is built from device, cameraObject from ts, and camera from
  // cameraObject.
  cavekey::testing::TestScene ts;
  drawtest::RecordingDevice device;
  DrawPass pass{device};
  GameObject& cameraObject = ts.Object("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
};

// Depth goes first: green at z 5 leads and frame1 at z -2 comes last despite its order of -100. At
// z 0, blue's -1 precedes the two zeros, which follow the hierarchy.
TEST_F(DrawPassTest, SortsFurtherFirstThenBySortingOrderThenHierarchy) {
  Sprite("A", "red", {0, 0, 0});
  Sprite("Far", "green", {0, 0, 5});
  Sprite("Low", "blue", {0, 0, 0}).sortingOrder = -1;
  GameObject& group = ts.Object("Group");
  Sprite("Later", "frame0", {0, 0, 0}, &group);
  Sprite("Near", "frame1", {0, 0, -2}).sortingOrder = -100;
  EXPECT_EQ(Draw(), (Names{"green", "blue", "red", "frame0", "frame1"}));
}

TEST_F(DrawPassTest, PlacesSpritesInPixelsAndFlipsThem) {
  SpriteRenderer& r = Sprite("A", "red", {1, 0.5f, 0});
  r.color = {1, 1, 1, 0.5f};
  // Must stop here on failure, as back() needs at least one call.
  ASSERT_EQ(Draw().size(), 1u);
  const auto& call = device.calls.back();
  // World x 0.5..1.5, y 0..1 on a screen whose centre (100, 50) is the origin.
  EXPECT_EQ(call.quad.corners[0], (Vec2{125, 0}));
  // Corners run top-left, top-right, bottom-right, bottom-left. World y points up and pixel y
  // down, so world y 1 lands on pixel 0.
  EXPECT_EQ(call.quad.corners[1], (Vec2{175, 0}));
  EXPECT_EQ(call.quad.corners[2], (Vec2{175, 50}));
  EXPECT_EQ(call.quad.corners[3], (Vec2{125, 50}));
  EXPECT_FLOAT_EQ(call.colour.a, 0.5f);

  // The pivot is in the middle, so the box stays where it is and only its left and right corners
  // trade places.
  r.flipX = true;
  Draw();
  EXPECT_EQ(device.calls.back().quad.corners[0], (Vec2{175, 0}));
  EXPECT_EQ(device.calls.back().quad.corners[1], (Vec2{125, 0}));
}

TEST_F(DrawPassTest, LeavesOutWhatTheCameraCannotSee) {
  Sprite("Seen", "red", {0, 0, 0});
  Sprite("Off screen", "green", {5, 0, 0});
  Sprite("Other layer", "blue", {0, 0, 0}).gameObject().layer = 3;
  Sprite("Disabled", "frame0", {0, 0, 0}).SetEnabled(false);
  GameObject& hidden = ts.Object("Hidden");
  Sprite("Under hidden", "frame1", {0, 0, 0}, &hidden);
  hidden.SetActive(false);
  Sprite("Invisible", "frame2", {0, 0, 0}).color.a = 0;
  // Every layer but 3, where the blue sprite is.
  camera.cullingMask = ~(1 << 3);

  EXPECT_EQ(Draw(), (Names{"red"}));
  // Five sprites are missing from the picture, but only two count as culled.
  EXPECT_EQ(pass.lastStats().culled, 2);

  camera.cullingMask = -1;
  EXPECT_EQ(Draw(), (Names{"red", "blue"}));
  // The view now spans x 3..7, which holds green at 4.5..5.5 and has lost the sprites at the
  // origin.
  cameraObject.transform().SetPosition({5, 0, -10});
  EXPECT_EQ(Draw(), (Names{"green"}));
}

TEST_F(DrawPassTest, CamerasDrawInDepthOrderThenTheOverlay) {
  GameObject& menuObject = ts.Object("Menu camera");
  Camera& menu = menuObject.AddComponent<Camera>();
  menu.depth = -1;
  menu.backgroundColor = {1, 0, 0, 1};
  camera.clear = false;
  Sprite("A", "red", {0, 0, 0});
  // The overlay runs once, after the last camera, and not once per camera.
  pass.SetOverlay([](RenderDevice& d) { d.FillRect({0, 0, 10, 10}, {0, 1, 0, 1}); });

  Draw();
  std::vector<std::string> kinds;
  for (const auto& call : device.calls) kinds.push_back(call.what);
  // The menu camera clears and draws, the game camera draws over it without clearing.
  EXPECT_EQ(kinds, (Names{"clear", "quad", "quad", "fill"}));
  // Red is the menu camera's background, which shows that the lower depth went first.
  EXPECT_EQ(device.calls.front().colour, (Color{1, 0, 0, 1}));
  EXPECT_EQ(pass.lastStats().cameras, 2);

  // With no camera left, the pass still clears the screen and draws the overlay.
  menuObject.SetActive(false);
  camera.SetEnabled(false);
  Draw();
  ASSERT_EQ(device.calls.size(), 2u);
  EXPECT_EQ(device.calls[0].what, "clear");
  EXPECT_EQ(device.calls[1].what, "fill");
}

// The right half of a 200 pixel screen is x 100..200. The background is a filled rectangle there,
// since other parts of the screen are not this camera's to wipe.
TEST_F(DrawPassTest, ViewportCameraFillsOnlyItsPart) {
  camera.viewport = {0.5f, 0, 0.5f, 1};
  Draw();
  ASSERT_FALSE(device.calls.empty());
  EXPECT_EQ(device.calls[0].what, "fill");
  EXPECT_EQ(device.calls[0].quad.corners[0], (Vec2{100, 0}));
  EXPECT_EQ(device.calls[0].quad.corners[2], (Vec2{200, 100}));
}

class ShiftMoving final : public DrawInterpolation {
 public:
  DrawShift ShiftOf(const GameObject& object, float) const override {
    return object.name == "Moving" ? DrawShift{{0.2f, 0}, {}, 1, 0} : DrawShift{};
  }
};

TEST_F(DrawPassTest, DrawsBodiesWhereInterpolationPutsThem) {
  ShiftMoving shift;
  ts.services().Set<DrawInterpolation>(&shift);
  Sprite("Moving", "red", {0, 0, 0});
  Sprite("Still", "green", {0, 0, 1});
  Draw();
  ASSERT_EQ(device.calls.size(), 3u);
  // Still lies further back, so it is call 1, after the clear. Its left edge is at 100 - 25 = 75,
  // and Moving's is 0.2 * 50 = 10 pixels further right.
  EXPECT_EQ(device.calls[1].quad.corners[0], (Vec2{75, 25}));
  EXPECT_EQ(device.calls[2].quad.corners[0], (Vec2{85, 25}));
}

TEST_F(DrawPassTest, TilemapDrawsOnlyVisibleFilledCells) {
  GameObject& ground = ts.Object("Ground");
  TilemapRenderer& map = ground.AddComponent<TilemapRenderer>();
  map.tiles = {&squares["green"], &squares["blue"]};
  map.Resize(1000, 6);
  for (int32_t column = 0; column < 1000; ++column) {
    for (int32_t row = 0; row < 6; ++row) map.SetCell(column, row, column % 2);
  }
  // One of the cells in view, so an empty cell has to be skipped among filled ones.
  map.SetCell(1, 5, TilemapRenderer::EMPTY);
  // The camera sees x 0..4 and y 0..2: the map's bottom rows of its first columns.
  cameraObject.transform().SetPosition({2, 1, -10});

  const Names drawn = Draw();
  // The view holds 4 x 2 cells, less the empty one. The upper limit allows an extra column and row
  // at the edges, far below the map's 6000 cells.
  EXPECT_GE(drawn.size(), 4u * 2u - 1u);
  EXPECT_LE(drawn.size(), 5u * 3u);
  // Bottom row (row 5), column 0 first: world x 0..1, y 0..1.
  EXPECT_EQ(drawn.front(), "green");
  EXPECT_EQ(device.calls[1].quad.corners[0], (Vec2{0, 50}));
  EXPECT_EQ(device.calls[1].quad.corners[2], (Vec2{50, 100}));
  EXPECT_EQ(map.bounds().size, (Vec3{1000, 6, 0}));
}

TEST_F(DrawPassTest, TileFlipsMoveThePictureCorners) {
  GameObject& ground = ts.Object("Ground");
  TilemapRenderer& map = ground.AddComponent<TilemapRenderer>();
  map.tiles = {&squares["green"]};
  map.Resize(1, 1);
  map.SetCell(0, 0, 0);
  cameraObject.transform().SetPosition({2, 1, -10});
  Draw();
  ASSERT_EQ(device.calls.size(), 2u);
  // A copy, because the record is cleared before each flipped draw.
  const auto plain = device.calls[1].quad.corners;
  // Where the picture's top-left, top-right, bottom-right, bottom-left corners land.
  struct Case {
    int32_t bits;
    std::array<int, 4> from;
  };
  // With both bits the picture flips sideways first and then over the diagonal: its top-left
  // corner goes to the top-right and from there to the bottom-left, a quarter turn.
  for (const Case c : {Case{TilemapRenderer::FLIP_X, {1, 0, 3, 2}}, Case{TilemapRenderer::FLIP_Y, {3, 2, 1, 0}},
                       Case{TilemapRenderer::FLIP_DIAGONAL, {0, 3, 2, 1}},
                       Case{TilemapRenderer::FLIP_DIAGONAL | TilemapRenderer::FLIP_X, {3, 0, 1, 2}}}) {
    map.SetFlips(0, 0, c.bits);
    device.calls.clear();
    Draw();
    ASSERT_EQ(device.calls.size(), 2u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(device.calls[1].quad.corners[i], plain[c.from[i]]) << c.bits << " " << i;
  }
}

TEST_F(DrawPassTest, ParticlesAreDrawnByThePass) {
  GameObject& effect = ts.Object("Explosion");
  effect.SetActive(false);
  ParticleBurst& burst = effect.AddComponent<ParticleBurst>();
  // Set while the object is inactive, so the values are in place when it is switched on. Zero
  // speed keeps the particles at the origin, in view.
  burst.count = 5;
  burst.speedMin = burst.speedMax = 0;
  EXPECT_TRUE(Draw().empty());
  effect.SetActive(true);
  // "?" stands for a quad that is not one of the atlas's named squares, one for each particle.
  EXPECT_EQ(Draw(), (Names(5, "?")));
}

}  // namespace
}  // namespace platform
