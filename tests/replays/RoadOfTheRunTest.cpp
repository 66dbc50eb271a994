// The road around the levels through the real binary, on the recorded wins: a win left by
// Exit is banked as Next would bank it and Play goes on to the next level, the level map
// shows the win with its figures and plays the level chosen on it, and the last level's
// win banks its coins once and leads through the ending back to the start panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "replays/Played.h"
#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::FindObject;
using cavekey::testing::GameManagerOf;
using cavekey::testing::HeadlessResult;
using cavekey::testing::InFreshFolder;
using cavekey::testing::IsActive;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using cavekey::testing::ShippedLevelCount;
using nlohmann::json;

constexpr int PLAYING = 4;
constexpr int STARTING = 5;
// A level started on a multiple of 6 frames steps as one started at launch (the replays').
constexpr int START = 6;
// The coins level 1 hangs; it has no crates.
constexpr int LEVEL1_COINS = 79;

// The replay of level N shifted to start `offset` frames later, with its closing Next
// (on its last frame) turned into `closing`. Returns the frame of that last line.
std::string Shifted(int level, int offset, const std::string& closing, int& last) {
  const std::string text =
      ReadFile(fs::path(CAVEKEY_SOURCE_DIR) / "tests" / "replays" / ("level-" + std::to_string(level) + ".txt"));
  std::istringstream lines(text);
  std::string out;
  last = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    const size_t space = line.find(' ');
    const int frame = std::stoi(line.substr(0, space)) + offset;
    std::string rest = line.substr(space);
    if (rest == " click NextButton") rest = " click " + closing;
    out += std::to_string(frame) + rest + "\n";
    last = std::max(last, frame);
  }
  return out;
}

std::string Text(const json& dump, const std::string& path) {
  const json* object = FindObject(dump, path);
  return object ? (*object)["components"]["TextLabel"].value("text", "") : "<no " + path + ">";
}

const json& Button(const json& dump, const std::string& path) {
  static const json none = json::object();
  const json* object = FindObject(dump, path);
  return object ? (*object)["components"]["Button"] : none;
}

class RoadOfTheRunTest : public InFreshFolder {
 protected:
  HeadlessResult Run(const std::string& script, int frames, std::vector<std::string> extra = {}, int every = 0) {
    extra.insert(extra.end(), {"--no-sound", "--seed", "1"});
    HeadlessResult run = RunHeadless(folder, {.script = script, .frames = frames, .traceEvery = every, .extra = extra});
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    EXPECT_EQ(run.log.find("click: no active"), std::string::npos) << "a scripted click missed:\n" << run.log;
    return run;
  }
  json Stored() const { return json::parse(ReadFile(folder / "save" / "settings.json")); }
};

TEST_F(RoadOfTheRunTest, ExitOnTheWinPanelBanksTheLevelAndTheMapShowsIt) {
  int last = 0;
  std::string script = "6 click PlayButton\n" + Shifted(1, START, "ExitButton", last);
  script += std::to_string(last + 20) + " click LevelsButton\n";
  const HeadlessResult won = Run(script, last + 40);
  const json stored = Stored();
  const int coins = stored.value("coin_counter_pref", -1);
  EXPECT_GE(coins, 30) << "the level's coins are banked by Exit";
  EXPECT_EQ(stored.value("currentLevelPref", -1), 1);
  EXPECT_EQ(stored.value("level-1.won", 0), 1);
  EXPECT_EQ(stored.value("level-1.coins", -1), coins);
  EXPECT_EQ(stored.value("level-1.coinsOf", -1), LEVEL1_COINS) << "level 1's hanging coins, no crates";
  EXPECT_GT(stored.value("level-1.bestTime", 0), 10000);

  // The map: level 1 won with its figures, level 2 open and chosen, level 3 locked.
  const json& map = won.state;
  EXPECT_EQ(GameManagerOf(map)["gameState"], STARTING);
  ASSERT_TRUE(IsActive(map, "/Canvas/LevelMapPanel"));
  const std::string nodes = "/Canvas/LevelMapPanel/Strip/";
  EXPECT_EQ(Text(map, nodes + "Level1/Name"), "Meadow Run");
  EXPECT_TRUE(IsActive(map, nodes + "Level1/Won"));
  EXPECT_FALSE(IsActive(map, nodes + "Level1/Lock"));
  EXPECT_NE(
      Text(map, nodes + "Level1/Best").find("Coins " + std::to_string(coins) + " / " + std::to_string(LEVEL1_COINS)),
      std::string::npos)
      << Text(map, nodes + "Level1/Best");
  EXPECT_TRUE(Button(map, nodes + "Level2")["interactable"].get<bool>());
  EXPECT_TRUE(Button(map, nodes + "Level2")["defaultFocus"].get<bool>()) << "the level Play would start";
  EXPECT_FALSE(IsActive(map, nodes + "Level2/Won"));
  for (int locked = 3; locked <= ShippedLevelCount(); ++locked) {
    const std::string node = nodes + "Level" + std::to_string(locked);
    EXPECT_FALSE(Button(map, node)["interactable"].get<bool>()) << node;
    EXPECT_TRUE(IsActive(map, node + "/Lock")) << node;
  }

  // Started again, Play goes on to level 2 with the coins banked, the card naming it.
  const HeadlessResult again = Run("10 click PlayButton\n", 30);
  EXPECT_EQ(GameManagerOf(again.state)["currentLevel"], 1);
  EXPECT_TRUE(IsActive(again.state, "/Levels/level-2"));
  EXPECT_EQ(Text(again.state, "/Canvas/StartPanel/CoinBox/Coins"), std::to_string(coins));
  EXPECT_EQ(Text(again.state, "/Canvas/LoadingPanel/Number"), "LEVEL 2");
  EXPECT_EQ(Text(again.state, "/Canvas/LoadingPanel/Name"), "Crate Hill");
  EXPECT_EQ(Text(again.state, "/Canvas/LoadingPanel/Best"), "Not won yet");
}

// Keys alone: Play has the focus, Down twice reaches Levels, the map opens on the level
// Play would start, Left moves to the won level before it and Enter plays it. The card then
// shows that level's best.
TEST_F(RoadOfTheRunTest, TheMapWorksWithTheKeysAlone) {
  cavekey::testing::WriteFile(folder / "save" / "settings.json", json{{"currentLevelPref", 1},
                                                                      {"level-1.won", 1},
                                                                      {"level-1.coins", 20},
                                                                      {"level-1.coinsOf", 58},
                                                                      {"level-1.bestTime", 65300}}
                                                                     .dump());
  const HeadlessResult run =
      Run("10 key Down press\n14 key Down press\n18 key Return press\n30 key Left press\n34 key Return press\n", 40);
  EXPECT_EQ(GameManagerOf(run.state)["gameState"], PLAYING);
  EXPECT_EQ(GameManagerOf(run.state)["currentLevel"], 0);
  EXPECT_TRUE(IsActive(run.state, "/Levels/level-1"));
  EXPECT_FALSE(IsActive(run.state, "/Canvas/LevelMapPanel"));
  EXPECT_EQ(Stored().value("currentLevelPref", -1), 0) << "the chosen level is the one to play";
  EXPECT_EQ(Text(run.state, "/Canvas/LoadingPanel/Best"), "Best:   Coins 20 / 58   Time 1:05.3");
}

// The arrows scroll the strip away from the node that holds the focus (it no longer pulls
// the strip back), and the first band of each world carries the world's title, in play
// order from the hills.
TEST_F(RoadOfTheRunTest, TheArrowsScrollTheMapAndItsWorldsAreNamed) {
  const HeadlessResult run =
      Run("10 click LevelsButton\n20 click ScrollRightButton\n30 click ScrollRightButton\n", 40, {}, 5);
  const auto scroll = [](const json& dump) {
    return (*FindObject(dump, "/Canvas/LevelMapPanel"))["components"]["LevelMapController"]["scroll"].get<double>();
  };
  const auto at = [&](int frame) -> const json& {
    for (const json& dump : run.trace) {
      if (dump["frame"] == frame) return dump;
    }
    ADD_FAILURE() << "no trace of frame " << frame;
    return run.state;
  };
  const double opened = scroll(at(15)), once = scroll(at(25)), twice = scroll(run.state);
  EXPECT_LT(once, opened - 500) << "frame 25";
  EXPECT_LT(twice, once - 500);
  std::vector<std::string> titles;
  for (const json& o : run.state["objects"]) {
    const std::string path = o["path"];
    if (path.rfind("/Canvas/LevelMapPanel/Strip/", 0) == 0 && path.size() > 6 &&
        path.compare(path.size() - 6, 6, "/World") == 0 && o.value("active", false)) {
      titles.push_back(o["components"]["TextLabel"]["text"]);
    }
  }
  ASSERT_GE(titles.size(), 2u);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "World 1 \u00b7 The day hills"), titles.end());
  const auto caves = std::find_if(titles.begin(), titles.end(),
                                  [](const std::string& t) { return t.find("The caves") != std::string::npos; });
  EXPECT_NE(caves, titles.end()) << "the last level is in the caves";
}

// A locked node takes no press, by pointer or by name: the map stays and nothing is stored.
TEST_F(RoadOfTheRunTest, ALockedLevelCannotBeChosen) {
  const HeadlessResult run =
      RunHeadless(folder, {.script = "10 click LevelsButton\n20 click Level2\n30 click Level1\n", .frames = 40});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_NE(run.log.find("click: no active, interactable button named \"Level2\""), std::string::npos);
  EXPECT_EQ(GameManagerOf(run.state)["currentLevel"], 0);
  EXPECT_EQ(GameManagerOf(run.state)["gameState"], PLAYING);
}

// The pause panel names the level and shows the running tally; the win panel counts the
// figures up from 0 and marks the lines that beat the record the level had.
TEST_F(RoadOfTheRunTest, ThePauseAndWinPanelsShowTheTally) {
  const HeadlessResult paused = Run("10 click PlayButton\n200 key Escape press\n", 220);
  EXPECT_EQ(Text(paused.state, "/Canvas/PausePanel/Box/LevelText"), "LEVEL 1");
  EXPECT_EQ(Text(paused.state, "/Canvas/PausePanel/Box/LevelName"), "Meadow Run");
  EXPECT_EQ(Text(paused.state, "/Canvas/PausePanel/Box/TallyNames"), "Coins\nSecrets\nTime")
      << "level 1 has a secret and no enemies";
  EXPECT_EQ(Text(paused.state, "/Canvas/PausePanel/Box/TallyValues").substr(0, 8),
            "0 / " + std::to_string(LEVEL1_COINS) + "\n0")
      << "no coin yet";

  cavekey::testing::WriteFile(folder / "save" / "settings.json",
                              json{{"level-1.won", 1}, {"level-1.coins", 20}, {"level-1.bestTime", 99000}}.dump());
  int last = 0;
  const std::string script = Shifted(1, 0, "ExitButton", last);
  std::vector<std::string> counted;
  json done;
  const HeadlessResult won = RunHeadless(folder, {.script = script.substr(0, script.rfind(std::to_string(last))),
                                                  .frames = last + 90,
                                                  .level = "1",
                                                  .seed = "1",
                                                  .traceEvery = 6,
                                                  .traceOnly = {"/Canvas/WinPanel", "/GameManager"},
                                                  .extra = {"--no-sound"},
                                                  .eachTraced = [&](json&& dump) {
                                                    if (!IsActive(dump, "/Canvas/WinPanel")) return;
                                                    const std::string values =
                                                        Text(dump, "/Canvas/WinPanel/Box/TallyValues");
                                                    if (counted.empty() || counted.back() != values)
                                                      counted.push_back(values);
                                                    done = std::move(dump);
                                                  }});
  ASSERT_EQ(won.result.status, 0) << won.result.output;
  ASSERT_GT(counted.size(), 3u) << "the numbers count up";
  const int coins = GameManagerOf(done)["coinCounter"];
  const int first = std::stoi(counted.front());
  EXPECT_LT(first, coins / 4) << "the count starts near 0: " << counted.front();
  EXPECT_EQ(counted.back().substr(0, counted.back().find('\n')),
            std::to_string(coins) + " / " + std::to_string(LEVEL1_COINS));
  EXPECT_EQ(Text(done, "/Canvas/WinPanel/Box/TallyBest"), "New best!\nNew best!\nNew best!")
      << "more coins, the secret found, a faster time";
  EXPECT_EQ(Text(done, "/Canvas/WinPanel/Box/LevelName"), "Meadow Run");
}

TEST_F(RoadOfTheRunTest, TheLastLevelIsBankedOnceAndTheEndingShowsTheRun) {
  const int count = ShippedLevelCount();
  int last = 0;
  std::string script = Shifted(count, 0, "ExitButton", last);
  script += std::to_string(last + 30) + " click EndingDoneButton\n";
  json won, ending;
  const HeadlessResult run =
      RunHeadless(folder, {.script = script,
                           .frames = last + 60,
                           .level = std::to_string(count),
                           .seed = "1",
                           .traceEvery = 5,
                           .traceOnly = {"/Canvas/WinPanel", "/Canvas/EndingPanel", "/GameManager"},
                           .extra = {"--no-sound"},
                           .eachTraced = [&](json&& dump) {
                             if (won.is_null() && IsActive(dump, "/Canvas/WinPanel")) won = dump;
                             if (ending.is_null() && IsActive(dump, "/Canvas/EndingPanel")) ending = std::move(dump);
                           }});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  ASSERT_FALSE(won.is_null() || ending.is_null());
  const int coins = GameManagerOf(won)["coinCounter"];
  EXPECT_GT(coins, 0);
  // Banked at the win itself, not again by Exit or the ending.
  EXPECT_EQ(won.at("settings").value("coin_counter_pref", -1), coins);
  EXPECT_EQ(won.at("settings").value("runFinishedPref", 0), 1);
  EXPECT_EQ(Stored().value("coin_counter_pref", -1), coins);
  EXPECT_EQ(Stored().value("coinsEverBankedPref", -1), coins);

  ASSERT_TRUE(IsActive(ending, "/Canvas/EndingPanel"));
  EXPECT_FALSE(IsActive(ending, "/Canvas/WinPanel"));
  // Secrets are a line once the levels played hold any.
  const std::string names = Text(ending, "/Canvas/EndingPanel/Box/Names");
  EXPECT_TRUE(std::regex_match(
      names, std::regex("Coins banked\nEnemies defeated\n(Secrets found\n)?Best times added up\nLevels won")))
      << names;
  const std::string totals = Text(ending, "/Canvas/EndingPanel/Box/Values");
  EXPECT_EQ(totals.substr(0, totals.find('\n')), std::to_string(coins)) << totals;
  EXPECT_NE(totals.find("\n1 / " + std::to_string(count)), std::string::npos) << totals;
  // Straight to the last level: the ending doesn't claim every key.
  EXPECT_EQ(Text(ending, "/Canvas/EndingPanel/Box/Subtitle"),
            std::to_string(count - 1) + " levels still keep their keys.");

  EXPECT_EQ(GameManagerOf(run.state)["gameState"], STARTING) << "the ending leads back to the start panel";
  EXPECT_TRUE(IsActive(run.state, "/Canvas/StartPanel"));
  EXPECT_EQ(Text(run.state, "/Canvas/StartPanel/CoinBox/Coins"), std::to_string(coins));
}

}  // namespace
