/*
 * Plays two scenery components in small built scenes and reads what they do to sprite colours and
 * transforms. FlickerWorld places two lights apart from each other; its test steps 600 frames
 * while tracking the extremes of opacity and scale, then stops time. The crystal test names just
 * one of two child sprites for tinting. Components are added and set up between BeginBuild and
 * EndBuild, before the first frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameTypes.h"
#include "platform/data/PlatformTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "scenery/Crystal.h"
#include "scenery/Flicker.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;
using platform::SpriteRenderer;

struct FlickerWorld {
  FlickerWorld() {
    // The initialiser of a function-local static runs once per process, so the types are
    // registered a single time however many worlds are made.
    static const bool registered = [] {
      platform::RegisterPlatformTypes();
      cavekey::RegisterGameTypes();
      return true;
    }();
    (void)registered;
    ts.scene().BeginBuild();
    // Both lights get the same settings and differ only in x, so the out-of-step check can't be
    // met by unequal depths.
    for (const float x : {3.0f, 9.0f}) {
      GameObject& light = ts.Object("Light");
      light.transform().SetPosition({x, 4, 0});
      light.AddComponent<SpriteRenderer>().color = {1, 0.6f, 0.3f, 0.5f};
      auto& flicker = light.AddComponent<game::Flicker>();
      flicker.opacityDepth = 0.4f;
      flicker.scaleDepth = 0.1f;
      lights.push_back(&light);
    }
    ts.scene().EndBuild();
  }
  float Opacity(int i) const { return lights[i]->GetComponent<SpriteRenderer>()->color.a; }

  cavekey::testing::TestScene ts;
  std::vector<GameObject*> lights;
};

// A torch's light wavers within its bounds, out of step with its neighbour, and holds still
// while the game is paused.
TEST(FlickerTest, WaversWithinItsDepthOutOfStepAndHoldsWhenPaused) {
  FlickerWorld world;
  // Each extreme starts outside its expected range on the far side, so the first frame replaces
  // it.
  float low = 1, high = 0, lowScale = 2, highScale = 0, apart = 0;
  for (int frame = 0; frame < 600; ++frame) {
    world.ts.Frames(1);
    const float a = world.Opacity(0);
    low = std::min(low, a);
    high = std::max(high, a);
    const float scale = world.lights[0]->transform().localScale().x;
    lowScale = std::min(lowScale, scale);
    highScale = std::max(highScale, scale);
    apart = std::max(apart, std::abs(a - world.Opacity(1)));
    EXPECT_EQ(world.lights[0]->GetComponent<SpriteRenderer>()->color.g, 0.6f) << "only the opacity changes";
  }
  // A base opacity of 0.5 with a depth of 0.4 may fall to 0.5 * 0.6 = 0.3 but not rise above 0.5,
  // while the scale may go both ways, from 0.9 to 1.1.
  EXPECT_GE(low, 0.5f * (1 - 0.4f) - 1e-4f);
  EXPECT_LE(high, 0.5f + 1e-4f);
  EXPECT_GT(high - low, 0.1f) << "it visibly wavers";
  EXPECT_GE(lowScale, 0.9f - 1e-4f);
  EXPECT_LE(highScale, 1.1f + 1e-4f);
  EXPECT_GT(highScale - lowScale, 0.05f);
  EXPECT_GT(apart, 0.05f) << "two torches never flicker in step";

  world.ts.scene().SetTimeScale(0);
  const float held = world.Opacity(0);
  world.ts.Frames(30);
  EXPECT_EQ(world.Opacity(0), held);
}

TEST(CrystalTest, TintsTheRenderersItNamesAndKeepsTheirOpacity) {
  cavekey::testing::TestScene ts;
  ts.scene().BeginBuild();
  GameObject& root = ts.Object("Crystal");
  GameObject& light = ts.Object("Light", &root);
  light.AddComponent<SpriteRenderer>().color = {1, 1, 1, 0.35f};
  GameObject& rock = ts.Object("Rock", &root);
  rock.AddComponent<SpriteRenderer>();
  auto& crystal = root.AddComponent<game::Crystal>();
  crystal.color = {1, 0.4f, 0.8f, 1};
  crystal.tinted = {platform::Ref<GameObject>(&light)};
  ts.scene().EndBuild();
  ts.Frames(1);
  const platform::Color tinted = light.GetComponent<SpriteRenderer>()->color;
  EXPECT_EQ(tinted.r, 1);
  EXPECT_EQ(tinted.g, 0.4f);
  EXPECT_EQ(tinted.b, 0.8f);
  // The alpha is the sprite's own 0.35, not the 1 in the crystal's colour.
  EXPECT_EQ(tinted.a, 0.35f);
  EXPECT_EQ(rock.GetComponent<SpriteRenderer>()->color.g, 1) << "the rock keeps its own colour";
}

}  // namespace
