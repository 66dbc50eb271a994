// tests/replays/stagecraft.txt wins tests/maps/stagecraft.tmj, a short level holding what
// longer levels are made of, through the real binary: it raises the flag, finds the
// secret, falls down the shaft, rides the lift up, jumps the pit and its saw and the
// spikes, pulls the lever, takes the key and walks into the cave door. The win forgets
// the flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::CountLogLines;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using nlohmann::json;

constexpr int LEVEL_WIN = 0;

class StagecraftReplayTest : public InFreshFolder {};

TEST_F(StagecraftReplayTest, TheReplayWinsTheLevelOfEverything) {
  const fs::path content = cavekey::testing::CopyContentWithMap(folder / "content", "stagecraft.tmj");
  const std::string script = ReadFile(fs::path(CAVEKEY_SOURCE_DIR) / "tests" / "replays" / "stagecraft.txt");
  bool rode = false;
  bool stored = false;
  float highest = 0;
  float lowest = 100;
  const auto run =
      RunHeadless(folder, {.script = script,
                           .frames = 1260,
                           .level = "1",
                           .content = content,
                           .traceEvery = 10,
                           .extra = {"--ads", "none"},
                           .eachTraced = [&](json&& dump) {
                             for (const json& object : dump["objects"]) {
                               if (object["name"] != "Hero") continue;
                               const float y = object["position"][1].get<float>();
                               highest = std::max(highest, y);
                               lowest = std::min(lowest, y);
                               rode = rode || object["path"].get<std::string>().find("/Lift/") != std::string::npos;
                             }
                             stored = stored || dump["settings"].value("checkpointPref", 0) == 1;
                           }});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  const json& manager = (*FindObject(run.state, "/GameManager"))["components"]["GameManager"];
  EXPECT_EQ(manager["gameState"], LEVEL_WIN);
  EXPECT_TRUE((*FindObject(run.state, "/Canvas/WinPanel"))["active"].get<bool>());
  EXPECT_GE(manager["coinCounter"].get<int>(), 7) << "the secret's coins and the plateau's";
  EXPECT_EQ(CountLogLines(run.log, "Secret found: 1 of 1"), 1);
  // The secret is one of the level's figures, for the win panel and the stored record.
  const json& tally = (*FindObject(run.state, "/GameManager"))["components"]["LevelTally"];
  const auto keys = tally["figures"].get<std::vector<std::string>>();
  const auto secrets = std::find(keys.begin(), keys.end(), "secrets");
  ASSERT_NE(secrets, keys.end()) << tally.dump();
  EXPECT_EQ(tally["taken"][secrets - keys.begin()], 1);
  EXPECT_EQ(tally["of"][secrets - keys.begin()], 1);
  EXPECT_TRUE(stored) << "the flag was raised and stored";
  EXPECT_EQ(run.state["settings"].value("checkpointPref", 0), 0) << "the win forgets it";
  EXPECT_GT(highest, 20) << "from the plateau";
  EXPECT_LT(lowest, 6) << "down the shaft";
  EXPECT_TRUE(rode) << "up on the lift";
  EXPECT_GE(CountLogLines(run.log, "Collision tag: PlayerWeapon Is attack pressed: True"), 1) << "the lever";
}

}  // namespace
