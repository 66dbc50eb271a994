/*
 * Checks how BackgroundLoop replaces a layer's sprite with a row of tiles, wraps them round as the
 * camera moves, shifts layers by depth and drifts the camera. Each test builds a LoopWorld, runs
 * frames and reads positions back from the layer's children, which stay in left-to-right order.
 * Tables hold the cases for tile counts, parallax and content faults. Validation is tried before
 * the first frame, because the loop takes the layer's own renderer away once it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Validator.h"
#include "platform/data/PlatformTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scenery/BackgroundLoop.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

// Without a screen the camera sees 1280 x 720 pixels: 10 units high, 16/9 of that wide.
constexpr float HALF_WIDTH = 5.0f * 1280 / 720;

platform::Sprite MakeSprite(float width) {
  platform::Sprite sprite;
  sprite.name = "layer";
  // The pivot is at the middle of the bottom edge, so a tile at x covers x - width / 2 to x +
  // width / 2. The edge checks below count on this.
  sprite.pivot = {0.5f, 0};
  sprite.worldSize = {width, 4};
  return sprite;
}

// A camera with a BackgroundLoop over one layer with a sprite of the given width.
struct LoopWorld {
  LoopWorld(float width, float choke, float layerZ = 30, float cameraZ = -10, float scrollSpeed = 0)
      : sprite(MakeSprite(width)) {
    static const bool registered = [] {
      platform::RegisterPlatformTypes();
      cavekey::RegisterGameTypes();
      return true;
    }();
    (void)registered;
    platform::Scene& scene = ts.scene();
    scene.BeginBuild();
    layer = &ts.Object("Hills");
    // The x of 5 is there to show that the row ignores it and starts at 0; the y of -3 must carry
    // over to the tiles.
    layer->transform().SetPosition({5, -3, layerZ});
    layer->AddComponent<platform::SpriteRenderer>().SetSprite(&sprite);
    camera = &ts.Object("Camera");
    camera->transform().SetPosition({0, 0, cameraZ});
    camera->AddComponent<platform::Camera>();
    loop = &camera->AddComponent<game::BackgroundLoop>();
    loop->levels = {Ref<GameObject>(layer)};
    // The settings are made before EndBuild, so they are in place before the loop's first frame.
    loop->choke = choke;
    loop->scrollSpeed = scrollSpeed;
    scene.EndBuild();
  }

  std::vector<platform::Transform*> Tiles() const { return layer->transform().children(); }
  float CameraX() const { return camera->transform().position().x; }
  void MoveCamera(float x) {
    const Vec3 at = camera->transform().position();
    camera->transform().SetPosition({x, at.y, at.z});
  }

  std::vector<std::string> Faults() {
    platform::Validator validator(ts.scene(), [](const GameObject& o) { return o.name; });
    // Validates the loop alone, with a new validator each time, so repeated calls don't add up.
    loop->Validate(validator);
    return validator.faults();
  }

  // Declared before the scene and so destroyed after it, because the layer's renderer is given a
  // pointer to this sprite.
  platform::Sprite sprite;
  cavekey::testing::TestScene ts;
  GameObject* layer = nullptr;
  GameObject* camera = nullptr;
  game::BackgroundLoop* loop = nullptr;
};

struct RowCase {
  const char* what;
  float width;
  float choke;
  int tiles;
};

// The counts fit the view's width, about 17.78, divided by the spacing (width - choke), rounded
// up, plus one. For 4-unit tiles 17.78 / 4 rounds up to 5, giving 6; with a choke of 0.5 the
// spacing is 3.5, 17.78 / 3.5 rounds up to 6, giving 7. A spacing of zero or less gives no tiles.
const RowCase ROW_CASES[] = {
    {"a tile wider than two screens: two tiles", 2 * HALF_WIDTH + 1, 0, 2},
    {"a tile as wide as two screens: two tiles", 2 * HALF_WIDTH, 0, 2},
    {"one screen of 4-unit tiles, plus one", 4, 0, 6},
    {"the choke narrows the spacing", 4, 0.5f, 7},
    {"a choke wider than the tile: no tiles", 4, 4.5f, 0},
    {"a choke as wide as the tile: no tiles", 4, 4, 0},
};

TEST(BackgroundLoop, LaysEachLayerOutAsARowOfTiles) {
  for (const RowCase& c : ROW_CASES) {
    SCOPED_TRACE(c.what);
    LoopWorld w(c.width, c.choke, 0);
    w.ts.Frames(1);
    const auto tiles = w.Tiles();
    ASSERT_EQ(static_cast<int>(tiles.size()), c.tiles);
    EXPECT_EQ(w.layer->GetComponent<platform::SpriteRenderer>(), nullptr) << "the layer itself no longer draws";
    // The row starts at x 0 whatever the layer's own x; the first frame may already
    // have wrapped one tile from the right end to the left.
    std::vector<float> xs;
    for (const platform::Transform* tile : tiles) {
      xs.push_back(tile->position().x);
      EXPECT_FLOAT_EQ(tile->position().y, -3);
      EXPECT_FLOAT_EQ(tile->position().z, 0);
      EXPECT_NE(tile->gameObject().GetComponent<platform::SpriteRenderer>(), nullptr);
      EXPECT_EQ(tile->gameObject().name.rfind("Hills", 0), 0u);
    }
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << "children keep left-to-right order";
    if (c.tiles > 0) {
      // The rightmost pair is measured because a tile wrapped to the left end may sit at a
      // different distance from its neighbour.
      EXPECT_NEAR(xs.back() - xs[xs.size() - 2], c.width - c.choke, 1e-4f) << "the start-up spacing";
    }
  }
  LoopWorld named(4, 0, 0);
  named.ts.Frames(1);
  std::vector<std::string> names;
  for (const platform::Transform* tile : named.Tiles()) names.push_back(tile->gameObject().name);
  // Tiles are numbered from left to right at the start. Tile 0 reaches left only to -2 while the
  // view begins near -8.89, so the first frame moves tile 5 to the front.
  EXPECT_EQ(names, (std::vector<std::string>{"Hills5", "Hills0", "Hills1", "Hills2", "Hills3", "Hills4"}));
}

TEST(BackgroundLoop, TilesWrapOnePerFrameAsTheViewPassesTheRowsEnds) {
  // At depth 0 the layer stays put in the world, so only the wrapping moves tiles.
  LoopWorld w(4, 0.25f, 0);
  // The row starts at x 0 and wraps one tile a frame, so it takes a few frames to cover the left
  // half of the view.
  w.ts.Frames(3);
  auto row = [&] {
    std::vector<float> xs;
    for (const platform::Transform* tile : w.Tiles()) xs.push_back(tile->position().x);
    return xs;
  };
  const std::vector<float> settled = row();
  ASSERT_EQ(settled.size(), 6u);
  EXPECT_LT(settled.front() - 2, -HALF_WIDTH) << "the view's left edge is covered";
  w.MoveCamera(30);
  w.ts.Frames(1);
  std::vector<float> once = row();
  // The step is 4 - 2 * 0.25 = 3.5, less than the start-up spacing of 4 - 0.25 = 3.75.
  EXPECT_FLOAT_EQ(once.back(), settled.back() + 4 - 2 * 0.25f) << "a wrapped tile lands width - 2 choke on";
  // The old first tile is now the last child, so the old second one leads the row.
  EXPECT_FLOAT_EQ(once.front(), settled[1]) << "one tile per frame";
  // At 3.5 units a wrap, 20 frames can carry the row 70 units, well over the 30 the camera moved.
  for (int i = 0; i < 20; ++i) w.ts.Frames(1);
  std::vector<float> caught = row();
  // The last tile's right edge is its centre plus half its width; the choke is taken off that as
  // well.
  EXPECT_GT(caught.back() + 4.0f / 2 - 0.25f, 30 + HALF_WIDTH) << "the view's right edge is covered again";
  for (size_t i = 1; i < caught.size(); ++i) EXPECT_GT(caught[i], caught[i - 1]);
  w.MoveCamera(0);
  for (int i = 0; i < 20; ++i) w.ts.Frames(1);
  caught = row();
  EXPECT_LT(caught.front() - 2 + 0.25f, -HALF_WIDTH) << "and going back, the left edge";
}

struct ParallaxCase {
  float cameraZ;
  float layerZ;
  float factor;
};

// The factors fit 1 - |camera z / layer z|, held at 0 or above: -10 and 40 give 1 - 0.25 = 0.75,
// while -10 and 5 would give -1 and so 0. A layer at depth 0 gets 0, even when the camera is at 0
// too.
const ParallaxCase PARALLAX_CASES[] = {
    {-10, 40, 0.75f}, {-10, 20, 0.5f}, {-10, 10, 0},      {-10, 5, 0},     {-10, 0, 0},
    {0, 10, 1},       {0, 0, 0},       {-10, -40, 0.75f}, {10, 40, 0.75f},
};

TEST(BackgroundLoop, FarLayersFollowTheCameraMostOfTheWay) {
  for (const ParallaxCase& c : PARALLAX_CASES) {
    SCOPED_TRACE("camera z " + std::to_string(c.cameraZ) + ", layer z " + std::to_string(c.layerZ));
    EXPECT_FLOAT_EQ(game::BackgroundLoop::ParallaxFactor(c.cameraZ, c.layerZ), c.factor);
    LoopWorld w(30, 0, c.layerZ, c.cameraZ);
    w.ts.Frames(1);
    // The position is taken after one frame, so only the camera's move of 2 counts. At a factor of
    // 0.75 the layer must follow by 1.5.
    const float before = w.layer->transform().position().x;
    w.MoveCamera(2);
    w.ts.Frames(1);
    EXPECT_NEAR(w.layer->transform().position().x - before, 2 * c.factor, 1e-5f);
  }
}

// With no carried velocity the smooth-damp step moves a share of the aim that grows
// with the frame time.
float DriftPerFrame(float speed, float dt) {
  const float x = dt * 2 / game::BackgroundLoop::SMOOTH_TIME;
  // k stands in for e^-x, as in the usual smooth-damp formula. For small x the share 1 - (1 + x) *
  // k is close to 0.48 * x * x, so doubling the frame time gives about four times the step. At x =
  // 0.1 the share is about 0.0046, which at speed 6 moves the camera about 0.027.
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  return speed * (1 - (1 + x) * k);
}

TEST(BackgroundLoop, TheCameraDriftsRightAndStandsStillWhilePaused) {
  for (float fps : {60.0f, 30.0f}) {
    SCOPED_TRACE(fps);
    LoopWorld w(30, 0, 30, -10, 6);
    w.ts.Frames(10, 1 / fps);
    // Ten equal steps add up only if each frame starts with no velocity left from the one before.
    EXPECT_NEAR(w.CameraX(), 10 * DriftPerFrame(6, 1 / fps), 1e-4f);
    EXPECT_FLOAT_EQ(w.camera->transform().position().y, 0);
  }
  // About four times as far per frame at 30 frames/s as at 60.
  EXPECT_NEAR(DriftPerFrame(6, 1 / 30.0f) / DriftPerFrame(6, 1 / 60.0f), 4, 0.3f);
  LoopWorld paused(30, 0, 30, -10, 6);
  // With no time passing, x is 0 and k is 1 in the formula above, so the step is 0 however many
  // frames run.
  paused.ts.scene().SetTimeScale(0);
  paused.ts.Frames(10);
  EXPECT_FLOAT_EQ(paused.CameraX(), 0);
}

struct FaultCase {
  const char* what;
  float width;
  float choke;
  float layerZ;
  float cameraZ;
  const char* fault;  // nullptr: none
};

// Half the tile is already too much choke: a wrapped tile moves on by width - 2 * choke, and 16 -
// 2 * 8 = 0 would put it on top of its neighbour. Depth 0 is a fault only when camera and layer
// share it, which makes the depth ratio 0 / 0.
const FaultCase FAULT_CASES[] = {
    {"a sound setup", 16, 0.05f, 30, -10, nullptr},
    {"camera and layer at depth 0", 16, 0, 0, 0, "both at depth 0"},
    {"a layer at depth 0 under a camera elsewhere", 16, 0, 0, -10, nullptr},
    {"a choke as wide as the tile", 16, 16, 30, -10, "choke"},
    {"a choke over the tile", 16, 20, 30, -10, "choke"},
    {"a choke of half the tile", 16, 8, 30, -10, "choke"},
};

TEST(BackgroundLoop, UndefinedSetupsAreContentFaults) {
  for (const FaultCase& c : FAULT_CASES) {
    SCOPED_TRACE(c.what);
    LoopWorld w(c.width, c.choke, c.layerZ, c.cameraZ);
    const std::vector<std::string> faults = w.Faults();
    if (!c.fault) {
      // The message is evaluated only when the expectation fails, so front() isn't called on an
      // empty list.
      EXPECT_TRUE(faults.empty()) << faults.front();
      continue;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    // Run anyway, it never divides by zero: the layer stays finite.
    w.ts.Frames(5);
    EXPECT_TRUE(std::isfinite(w.layer->transform().position().x));
  }
  LoopWorld bare(16, 0);
  // The renderer stays but loses its sprite, before a frame has run, so the missing sprite is the
  // one fault.
  bare.layer->GetComponent<platform::SpriteRenderer>()->SetSprite(nullptr);
  ASSERT_EQ(bare.Faults().size(), 1u);
  EXPECT_NE(bare.Faults()[0].find("no sprite"), std::string::npos);
}

}  // namespace
