#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

// What the player sees of the first level through the real binary: how the hero
// appears at the start, and how the backdrop layers slide behind the level.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunHeadless;

constexpr float GROUND_TOP = 3;
constexpr float HALF_HEIGHT = 0.75f;  // the hero's capsule
constexpr int IDLE = 0;

struct Frame {
  int frame = 0;
  bool heroShown = false;
  float heroX = 0, heroY = 0;
  int pose = -1;
  float cameraX = 0, cameraY = 0;
  // Backdrop layer name -> where its copies are drawn from.
  std::map<std::string, std::pair<float, float>> layers;
};

// What a test reads of one traced state.
Frame Read(const nlohmann::json& state) {
  Frame f;
  f.frame = state["frame"];
  for (const auto& object : state["objects"]) {
    const std::string path = object["path"];
    const auto& components = object["components"];
    if (path == "/Heroes/Hero" && object["active"].get<bool>()) {
      f.heroShown = true;
      f.heroX = object["position"][0];
      f.heroY = object["position"][1];
      f.pose = components["RigAnimator"]["state"];
    } else if (path == "/Main Camera") {
      f.cameraX = object["position"][0];
      f.cameraY = object["position"][1];
    } else if (components.contains("ParallaxLayer")) {
      const auto& origin = components["ParallaxLayer"]["origin"];
      f.layers[object["name"]] = {origin[0], origin[1]};
    }
  }
  return f;
}

std::vector<Frame> Trace(const fs::path& folder, const std::string& script, int frames) {
  std::vector<Frame> out;
  const auto run =
      RunHeadless(folder, {.script = script,
                           .frames = frames,
                           .content = cavekey::testing::CopyShowcaseContent(folder / "content"),
                           .traceEvery = 1,
                           // The hero and the camera with the backdrop layers it carries.
                           .traceOnly = {"/Heroes/Hero", "/Main Camera"},
                           .stateOut = false,
                           .log = false,
                           .eachTraced = [&](const nlohmann::json& state) { out.push_back(Read(state)); }});
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  return out;
}

using LevelViewEndToEndTest = InFreshFolder;

// From its first frame the hero stands on the ground in its Idle pose: never sunk into
// the ground, never popping out of it, never in the air.
TEST_F(LevelViewEndToEndTest, HeroAppearsStandingOnTheStart) {
  const auto trace = Trace(folder, "1 click PlayButton\n", 40);
  int shown = 0;
  for (const Frame& f : trace) {
    if (!f.heroShown) continue;
    ++shown;
    EXPECT_NEAR(f.heroY, GROUND_TOP + HALF_HEIGHT, 0.01f) << "frame " << f.frame;
    EXPECT_EQ(f.pose, IDLE) << "frame " << f.frame;
  }
  EXPECT_GT(shown, 30);
}

// While the camera follows the running hero, each layer moves by its own share of the
// camera's motion: the sky with the camera, the mountains a little behind it, the
// hills further behind, so the near layers pass fastest.
TEST_F(LevelViewEndToEndTest, BackdropLayersFollowTheCameraByTheirShare) {
  const auto trace = Trace(folder, "1 click PlayButton\n130 key D down\n", 260);
  ASSERT_GT(trace.size(), 200u);
  const Frame& before = trace[120];
  const Frame& after = trace.back();
  const float moved = after.cameraX - before.cameraX;
  ASSERT_GT(moved, 5) << "the camera follows the hero along the level";
  std::map<std::string, float> share;
  for (const auto& [name, origin] : after.layers) {
    share[name] = (origin.first - before.layers.at(name).first) / moved;
    // Vertically too, a layer never moves more than the camera does.
    EXPECT_LE(std::abs(origin.second - before.layers.at(name).second), std::abs(after.cameraY - before.cameraY) + 1e-3f)
        << name;
  }
  ASSERT_TRUE(share.count("Sky") && share.count("Mountains") && share.count("Hills"));
  EXPECT_NEAR(share["Sky"], 1, 1e-3);
  EXPECT_LT(share["Hills"], share["Mountains"]);
  EXPECT_LT(share["Mountains"], share["Sky"]);
  EXPECT_GT(share["Hills"], 0) << "the hills are backdrop, not part of the level";
}

}  // namespace
