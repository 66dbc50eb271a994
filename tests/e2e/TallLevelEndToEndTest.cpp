// A tall level through the real binary (tests/maps/tall-shaft.tmj in place of level 1): a
// plateau 30 tiles up, a shaft down to a floor 2 tiles up and a lift climbing it. The
// camera shows the landing of a fall well before it comes and keeps the hero in view
// going up and down; the lift carries the hero to the top.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

constexpr float TILE = 64;
constexpr int ROWS = 34;
constexpr float FLOOR_TOP = 2;
constexpr float PLATEAU_TOP = 30;
constexpr float RIGHT_PLATEAU = 17;  // its first column
// The hero's centre stands this far above its feet; its head as far above it.
constexpr float HALF_HERO = 0.75f;
// The main camera's half height (orthographicSize).
constexpr float HALF_VIEW = 5;
constexpr int TRACE_EVERY = 2;
constexpr float FRAME = 1.0f / 60;

// What a traced frame holds of interest: where the hero and the camera stood.
struct Moment {
  int frame = 0;
  float heroX = 0;
  float heroY = 0;
  float cameraY = 0;
  std::string heroPath;
};

const json* Hero(const json& dump) {
  for (const json& object : dump["objects"]) {
    if (object["name"] == "Hero") return &object;
  }
  return nullptr;
}

class TallLevelEndToEndTest : public InFreshFolder {
 protected:
  // Runs the map with the start moved to (x, y) when given; keeps only the moments.
  std::vector<Moment> Play(const std::string& script, int frames, const float* start = nullptr) {
    const fs::path content = cavekey::testing::CopyContentWithMap(folder / "content", "tall-shaft.tmj");
    if (start) {
      const fs::path mapFile = content / "levels" / "level-1.tmj";
      json map = json::parse(ReadFile(mapFile));
      for (json& layer : map["layers"]) {
        if (!layer.contains("objects")) continue;
        for (json& object : layer["objects"]) {
          if (object["type"] != "StartPosition") continue;
          object["x"] = start[0] * TILE;
          object["y"] = (ROWS - start[1]) * TILE;
        }
      }
      WriteFile(mapFile, map.dump(1));
    }
    std::vector<Moment> moments;
    const auto run = RunHeadless(
        folder, {.script = script,
                 .frames = frames,
                 .level = "1",
                 .content = content,
                 .traceEvery = TRACE_EVERY,
                 // The hero (under /Heroes, at the root, or on the level's lift) and the camera.
                 .traceOnly = {"/Hero", "/Main Camera", "/Levels/level-1/"},
                 .stateOut = false,
                 .extra = {"--ads", "none"},
                 .eachTraced = [&](json&& dump) {
                   const json* hero = Hero(dump);
                   const json* camera = FindObject(dump, "/Main Camera");
                   if (!hero || !camera) return;
                   moments.push_back({dump["frame"].get<int>(), (*hero)["position"][0].get<float>(),
                                      (*hero)["position"][1].get<float>(), (*camera)["position"][1].get<float>(),
                                      (*hero)["path"].get<std::string>()});
                 }});
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    return moments;
  }
};

// Walking off the plateau: 28 tiles of fall. From half a second before the landing on,
// the floor is inside the view, and the hero never leaves it.
TEST_F(TallLevelEndToEndTest, AFallDownTheShaftShowsItsLandingHalfASecondAhead) {
  const std::vector<Moment> moments = Play("0 key Right down\n40 key Right up\n", 260);
  ASSERT_FALSE(moments.empty());
  EXPECT_GT(moments.front().heroY, PLATEAU_TOP);
  int landed = -1;
  for (const Moment& m : moments) {
    if (m.heroY < FLOOR_TOP + HALF_HERO + 0.05f) {
      landed = m.frame;
      break;
    }
  }
  ASSERT_GE(landed, 0) << "the hero never reached the floor";
  EXPECT_GT(landed * FRAME, 1.5f) << "a long fall";
  for (const Moment& m : moments) {
    EXPECT_LE(m.heroY + HALF_HERO, m.cameraY + HALF_VIEW) << "the hero's head at frame " << m.frame;
    EXPECT_GE(m.heroY - HALF_HERO, m.cameraY - HALF_VIEW) << "the hero's feet at frame " << m.frame;
    if (m.frame <= landed && (landed - m.frame) * FRAME <= 0.5f) {
      EXPECT_LT(m.cameraY - HALF_VIEW, FLOOR_TOP) << "the floor is out of view " << (landed - m.frame) * FRAME
                                                  << " s before the landing (frame " << m.frame << ")";
    }
  }
}

// Standing on the lift at the shaft's floor: it climbs 27.5 tiles at 3 a second with the
// hero on it, the camera following, and the hero walks off onto the plateau at the top.
TEST_F(TallLevelEndToEndTest, ALiftCarriesTheHeroUpTheShaft) {
  const float start[2] = {15.5f, FLOOR_TOP + 0.5f};
  const std::vector<Moment> moments = Play("520 key Right down\n", 660, start);
  ASSERT_FALSE(moments.empty());
  bool rode = false;
  float highestRiding = 0;
  for (const Moment& m : moments) {
    EXPECT_LE(m.heroY + HALF_HERO, m.cameraY + HALF_VIEW) << "the hero's head at frame " << m.frame;
    EXPECT_GE(m.heroY - HALF_HERO, m.cameraY - HALF_VIEW) << "the hero's feet at frame " << m.frame;
    if (m.heroPath.find("/Lift/") == std::string::npos) continue;
    rode = true;
    highestRiding = std::max(highestRiding, m.heroY);
    if (m.frame > 10 && m.frame < 500) {
      // On the platform's top, which climbs 3 tiles a second from 2.5.
      const float top = FLOOR_TOP + 0.5f + 3.0f * static_cast<float>(m.frame) * FRAME;
      EXPECT_NEAR(m.heroY - HALF_HERO, top, 0.15f) << "frame " << m.frame;
    }
  }
  EXPECT_TRUE(rode);
  EXPECT_GT(highestRiding, PLATEAU_TOP);
  const Moment& last = moments.back();
  EXPECT_GT(last.heroX, RIGHT_PLATEAU + 0.5f) << "walked off onto the plateau";
  EXPECT_NEAR(last.heroY, PLATEAU_TOP + HALF_HERO, 0.05f);
  EXPECT_EQ(last.heroPath, "/Hero");
}

}  // namespace
