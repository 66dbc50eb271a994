// Checkpoints through the real binary, on tests/maps/checkpoint-road.tmj in place of
// level 1: a crate and three coins, a first flag, two coins, a second flag. A game-panel
// button fails the level where the script wants; Continue and Restart come after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "support/Binary.h"
#include "support/ContentEdits.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::AddGamePanelButton;
using cavekey::testing::CountLogLines;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::RunGameUnder;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

constexpr float FIRST_FLAG = 21.5f;
constexpr float START = 2.5f;
constexpr int PLAYING = 4;

const json& Manager(const json& dump) {
  static const json none;
  const json* found = FindObject(dump, "/GameManager");
  return found ? (*found)["components"]["GameManager"] : none;
}

const json* Hero(const json& dump) {
  for (const json& object : dump["objects"]) {
    if (object["name"] == "Hero") return &object;
  }
  return nullptr;
}

float HeroX(const json& dump) { return (*Hero(dump))["position"][0].get<float>(); }
int Coins(const json& dump) { return Manager(dump)["coinCounter"].get<int>(); }
int Stored(const json& dump, const char* key) { return dump["settings"].value(key, 0); }
bool Exists(const json& dump, const std::string& path) { return FindObject(dump, path) != nullptr; }
bool Raised(const json& dump, const std::string& flag) {
  const json* found = FindObject(dump, "/Levels/level-1/" + flag);
  return found && (*found)["components"]["CheckpointController"]["isRaised"].get<bool>();
}

class CheckpointEndToEndTest : public InFreshFolder {
 protected:
  void SetUp() override {
    InFreshFolder::SetUp();
    content = folder / "content";
    cavekey::testing::CopyContentWithMap(content, "checkpoint-road.tmj");
    AddGamePanelButton(content, "FailButton", "GameManager.LevelFailed");
  }

  // Two arrows break the crate from afar, a jump takes the hero up the step past it and
  // over the road's first coins, and Right stays held until `to` (frame 390 raises the
  // first flag, 470 the second).
  static std::string ToTheFlags(int to) {
    return "130 key Right down\n150 key Right up\n160 key q press\n200 key q press\n260 key Right down\n"
           "300 key space press\n" +
           std::to_string(to) + " key Right up\n";
  }

  cavekey::testing::HeadlessResult Play(const std::string& script, int frames) {
    WriteFile(folder / "save" / "settings.json", BOW);
    return RunHeadless(folder, {.script = script,
                                .frames = frames,
                                .level = "1",
                                .content = content,
                                .traceEvery = 10,
                                .extra = {"--ads", "none"}});
  }

  // The hero starts with the bow.
  static constexpr const char* BOW = R"({"selectedWeaponPref": 1})";
  fs::path content;
};

// Past the first flag with the crate broken and the first coins taken, the hero fails;
// Continue puts it at the flag with those coins, the crate and coins it used up gone, and
// the coins after the flag still there to take. Restart then starts from the start with
// nothing kept.
TEST_F(CheckpointEndToEndTest, ContinueStartsAtTheFlagWithTheCoinsCountedOnceRestartAtTheStart) {
  const std::string script = ToTheFlags(410) +
                             "420 click FailButton\n490 click ContinueButton\n510 key Right down\n560 key Right up\n"
                             "580 key Left down\n720 key Left up\n730 click FailButton\n790 click RestartButton\n";
  const auto run = Play(script, 830);
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  const json* atFailure = nullptr;
  const json* afterContinue = nullptr;
  const json* afterWalk = nullptr;
  const json* back = nullptr;
  for (const json& m : run.trace) {
    const int frame = m["frame"].get<int>();
    if (frame == 420) atFailure = &m;
    if (frame == 500) afterContinue = &m;
    if (frame == 570) afterWalk = &m;
    if (frame == 720) back = &m;
  }
  ASSERT_TRUE(atFailure && afterContinue && afterWalk && back);

  // The first flag was raised and stored with the coins of the crate and the three.
  ASSERT_TRUE(Raised(*atFailure, "FirstFlag"));
  EXPECT_FALSE(Raised(*atFailure, "SecondFlag"));
  const int coinsAtFlag = Stored(*atFailure, "checkpointCoinsPref");
  EXPECT_GE(coinsAtFlag, 3);
  EXPECT_EQ(Stored(*atFailure, "checkpointPref"), 1);
  EXPECT_EQ(Stored(*atFailure, "checkpointLevelPref"), 1);
  EXPECT_EQ(CountLogLines(run.log, "Continue at checkpoint 1 with " + std::to_string(coinsAtFlag) + " coins"), 1);

  // Continue: at the flag, the flag up, the coins kept, what was used up gone.
  EXPECT_EQ(Manager(*afterContinue)["gameState"], PLAYING);
  EXPECT_NEAR(HeroX(*afterContinue), FIRST_FLAG, 0.3f);
  EXPECT_EQ(Coins(*afterContinue), coinsAtFlag);
  EXPECT_TRUE(Raised(*afterContinue, "FirstFlag"));
  EXPECT_FALSE(Exists(*afterContinue, "/Levels/level-1/Crate"));
  int coinsLeft = 0;
  for (const json& object : (*afterContinue)["objects"]) {
    coinsLeft += object["path"].get<std::string>().rfind("/Levels/level-1/Coin", 0) == 0;
  }
  EXPECT_EQ(coinsLeft, 2) << "only the two coins after the flag are there";
  // The two after the flag are taken; walking back over the road takes nothing more.
  EXPECT_EQ(Coins(*afterWalk), coinsAtFlag + 2);
  EXPECT_LT(HeroX(*back), 10);
  EXPECT_EQ(Coins(*back), coinsAtFlag + 2);

  // Restart: from the start, no coins, every coin and the crate back, the flag forgotten.
  const json& end = run.state;
  EXPECT_NEAR(HeroX(end), START, 0.3f);
  EXPECT_EQ(Coins(end), 0);
  EXPECT_TRUE(Exists(end, "/Levels/level-1/Crate"));
  EXPECT_FALSE(Raised(end, "FirstFlag"));
  EXPECT_EQ(Stored(end, "checkpointPref"), 0);
  EXPECT_EQ(Stored(end, "continueClickPref"), 0);
}

// A Continue from a flag the level no longer has (its map changed since) starts the level
// from its start, says so, and forgets the flag.
TEST_F(CheckpointEndToEndTest, AStoredFlagTheLevelNoLongerHasStartsFromTheStart) {
  WriteFile(folder / "save" / "settings.json",
            R"({"checkpointLevelPref": 1, "checkpointPref": 7, "checkpointCoinsPref": 40, "continueClickPref": 1,
                "restartClickPref": 1})");
  const auto run = RunHeadless(folder, {.frames = 20, .content = content, .extra = {"--ads", "none"}});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(CountLogLines(run.log, "The stored checkpoint 7 is not in level 1; starting from its start"), 1);
  EXPECT_NEAR(HeroX(run.state), START, 0.3f);
  EXPECT_EQ(Coins(run.state), 0);
  EXPECT_EQ(Stored(run.state, "checkpointPref"), 0);
  EXPECT_EQ(Stored(run.state, "continueClickPref"), 0);
}

// No flag, no Continue: the failure panel shows its hint in the button's place.
TEST_F(CheckpointEndToEndTest, WithoutAFlagTheFailurePanelOffersNoContinue) {
  const auto run = Play("130 click FailButton\n", 200);
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  const json* button = FindObject(run.state, "/Canvas/FailedPanel/Box/ContinueButton");
  const json* hint = FindObject(run.state, "/Canvas/FailedPanel/Box/Hint");
  ASSERT_TRUE(button && hint);
  EXPECT_FALSE((*button)["active"].get<bool>());
  EXPECT_TRUE((*hint)["active"].get<bool>());
}

// A kill during a flag's stored write (the game under strace, killed at the N-th rename
// of a run that raises both flags: the start's own write, then one per flag) leaves no
// flag, the first or the second, each whole.
TEST_F(CheckpointEndToEndTest, AKillDuringTheFlagsWriteLeavesTheOldFlagOrTheNewWhole) {
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace can't trace here";
  const fs::path save = folder / "save";
  WriteFile(folder / "script.txt", ToTheFlags(490));
  const std::vector<std::string> args = {
      "--headless", "--frames",    "500",       "--script",       (folder / "script.txt").string(),
      "--save-dir", save.string(), "--content", content.string(), "--level",
      "1"};
  using Flag = std::tuple<int, int, int>;  // level, flag, coins
  const auto read = [&] {
    const json stored = json::parse(ReadFile(save / "settings.json"), nullptr, false);
    EXPECT_TRUE(stored.is_object());
    return Flag{stored.value("checkpointLevelPref", 0), stored.value("checkpointPref", 0),
                stored.value("checkpointCoinsPref", 0)};
  };
  const auto seed = [&] {
    fs::remove_all(save);
    WriteFile(save / "settings.json", BOW);
  };
  seed();
  const auto full = RunGame(args);
  ASSERT_EQ(full.status, 0) << full.output;
  const Flag second = read();
  ASSERT_EQ(std::get<1>(second), 2) << "the run raises both flags";
  std::set<Flag> seen;
  for (int n = 1; n <= 3; ++n) {
    seed();
    const std::string inject = "rename,renameat,renameat2";
    RunGameUnder({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + inject, "-e",
                  "inject=" + inject + ":signal=SIGKILL:when=" + std::to_string(n)},
                 args);
    const Flag left = read();
    seen.insert(left);
    const bool none = left == Flag{0, 0, 0};
    const bool first = std::get<0>(left) == 1 && std::get<1>(left) == 1 && std::get<2>(left) >= 3 &&
                       std::get<2>(left) < std::get<2>(second);
    EXPECT_TRUE(none || first || left == second)
        << "kill at rename " << n << " left flag " << std::get<1>(left) << " with " << std::get<2>(left) << " coins";
  }
  EXPECT_EQ(seen.size(), 2u) << "the kills landed before the first flag's write and on the second's";
}

}  // namespace
