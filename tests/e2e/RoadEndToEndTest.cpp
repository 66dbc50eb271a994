// The road of a win through the real binary, from a fresh save: crates broken, coins
// taken, the chest opened, the key taken, the cave door opened, the walk-in, the win
// panel, Next, and the banked coins and the next level in the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/RoadContent.h"
#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RoadContent;
using cavekey::testing::RoadScript;
using cavekey::testing::RunHeadless;
using nlohmann::json;

constexpr int LEVEL_WIN = 0;
constexpr int PLAYING = 4;
// Play starts at frame 30; the hero sets off when the loading panel is gone.
constexpr int START = 200;

const json& Manager(const json& dump) { return (*FindObject(dump, "/GameManager"))["components"]["GameManager"]; }

int CountWith(const json& dump, const std::string& prefix, const std::string& component) {
  int count = 0;
  for (const json& object : dump["objects"]) {
    const std::string path = object["path"];
    count += path.rfind(prefix, 0) == 0 && object["components"].contains(component);
  }
  return count;
}

// Coins placed in the level itself (hanging ones), not copies from crates.
int PlacedCoins(const json& dump, const std::string& level) {
  int count = 0;
  for (const json& object : dump["objects"]) {
    count += object["path"] == level + "/Coin" && object.value("active", false);
  }
  return count;
}

// Each run waits after its first crate until the spilled coins can be taken.
struct Road {
  std::string firstLevel;
  std::vector<int> jumps;
  std::vector<cavekey::testing::Halt> halts;
  int next;
};

class RoadEndToEndTest : public InFreshFolder {
 protected:
  // Plays the road and checks every stage of it in the trace and the settings file.
  void WinAndGoOn(const fs::path& content, const Road& road) {
    const std::string level = "/Levels/" + road.firstLevel;
    // What the checks below read: the level and what it holds, the hero, the flow.
    const auto run = RunHeadless(folder, {.script = RoadScript(START, road.jumps, road.halts, road.next),
                                          .frames = road.next + 20,
                                          .content = content,
                                          .seed = "7",
                                          .traceEvery = 10,
                                          .traceOnly = {level + "/", "/Heroes/Hero"},
                                          .traceObjects = {level, "/Canvas/WinPanel", "/GameManager"}});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    const std::vector<json>& trace = run.trace;
    ASSERT_FALSE(trace.empty());

    const int crates = CountWith(trace.front(), level + "/", "CrateController");
    int fewestCrates = crates;
    bool chestOpened = false;
    bool keyTaken = false;
    bool walkedIn = false;
    int coinsAtWin = -1;
    const int placedCoins = PlacedCoins(trace.front(), level);
    int placedCoinsLeft = placedCoins;
    for (const json& dump : trace) {
      if (!FindObject(dump, level)->value("active", false)) continue;
      placedCoinsLeft = PlacedCoins(dump, level);
      fewestCrates = std::min(fewestCrates, CountWith(dump, level + "/", "CrateController"));
      chestOpened |= (*FindObject(dump, level + "/Chest"))["components"]["ChestController"]["isOpen"].get<bool>();
      keyTaken |= (*FindObject(dump, "/Heroes/Hero"))["components"]["CharacterManager"]["hasKey"].get<bool>();
      const json& door = (*FindObject(dump, level + "/CaveDoor"))["components"];
      if (door["CaveDoorController"]["walkingIn"].get<bool>()) {
        walkedIn = true;
        EXPECT_EQ(Manager(dump)["gameState"], LEVEL_WIN) << "frame " << dump["frame"];
        EXPECT_EQ(door["SpriteRenderer"]["sprite"], "cave_door_open");
        EXPECT_FALSE((*FindObject(dump, "/Canvas/WinPanel"))["active"].get<bool>())
            << "the panel waits for the walk-in";
      }
    }
    for (const json& dump : trace) {
      if ((*FindObject(dump, "/Canvas/WinPanel"))["active"].get<bool>() && coinsAtWin < 0) {
        coinsAtWin = Manager(dump)["coinCounter"];
      }
    }
    EXPECT_LE(fewestCrates, crates - 1) << "no crate was broken";
    EXPECT_TRUE(chestOpened);
    EXPECT_TRUE(keyTaken);
    EXPECT_TRUE(walkedIn);
    ASSERT_GE(coinsAtWin, 0) << "the win panel never showed";
    EXPECT_GT(coinsAtWin - (placedCoins - placedCoinsLeft), 0) << "no coin from a crate was taken";

    const json& end = Manager(run.state);
    EXPECT_EQ(end["gameState"], PLAYING);
    EXPECT_EQ(end["currentLevel"], 1);
    EXPECT_EQ(end["coinCounter"], 0);
    const json stored = json::parse(ReadFile(folder / "save" / "settings.json"));
    EXPECT_EQ(stored.value("coin_counter_pref", -1), coinsAtWin);
    EXPECT_EQ(stored.value("currentLevelPref", -1), 1);
    EXPECT_NE(run.log.find("Chest collision tag: Player"), std::string::npos);
    EXPECT_NE(run.log.find("Position is not equals to player position"), std::string::npos);
  }
};

// The showcase level, with the middle sections (enemies, lever door, hazards, moving
// platform) cleared so this run keeps to the road; a copy of it follows as level 2.
TEST_F(RoadEndToEndTest, LevelOneIsWonAndNextBanksItsCoins) {
  RoadContent content(folder);
  json map = content.Level("level-1");
  RoadContent::ClearColumns(map, 60, 110);
  content.WriteLevel("level-1", map);
  content.WriteLevel("level-2", map);
  WinAndGoOn(content.dir(), {"level-1", {368, 383, 483, 563, 688, 855, 1148, 1253}, {{270, 340}}, 1610});
}

// The same road on a short level of its own, ahead of level 1.
TEST_F(RoadEndToEndTest, AShortRoadIsWonAndNextBanksItsCoins) {
  RoadContent content(folder);
  content.AddLevel("road", RoadContent::ShortRoad(), true);
  WinAndGoOn(content.dir(), {"road", {510}, {{256, 380, 25}}, 810});
}

}  // namespace
