// Every tests/replays/level-N.txt wins its level through the real binary, from a fresh
// save with the first hero: the win panel shows, Next banks the level's coins and stores
// the next level; the last level the content lists shows the closing line instead. The
// full run plays them one after another from level 1. A level change that makes a level
// unwinnable fails here; rerecord its replay with scripts/make-replay.py N.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "replays/Played.h"
#include "support/Binary.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::GameManagerOf;
using cavekey::testing::InFreshFolder;
using cavekey::testing::IsActive;
using cavekey::testing::Play;
using cavekey::testing::Played;
using cavekey::testing::ReadFile;
using cavekey::testing::ShippedLevelCount;
using nlohmann::json;

constexpr int LEVEL_WIN = 0;
// Traced every 30 frames: the win panel shows for 60 frames before Next, so one lands in it.
constexpr int TRACE_EVERY = 30;

struct Replay {
  int level = 0;
  std::string text;
  int lastFrame = 0;
  int coins = 0;  // the coins the level had taken at its win when it was recorded
};

Replay ReadReplay(const fs::path& file) {
  Replay replay;
  replay.level = std::stoi(std::regex_replace(file.stem().string(), std::regex("level-"), ""));
  replay.text = ReadFile(file);
  std::istringstream lines(replay.text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch coins;
    if (std::regex_match(line, coins, std::regex(R"(# coins (\d+))"))) replay.coins = std::stoi(coins[1]);
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      replay.lastFrame = std::max(replay.lastFrame, std::stoi(line));
    }
  }
  return replay;
}

std::vector<Replay> Replays() {
  std::map<int, Replay> byLevel;
  for (const auto& entry : fs::directory_iterator(fs::path(CAVEKEY_SOURCE_DIR) / "tests" / "replays")) {
    if (std::regex_match(entry.path().filename().string(), std::regex(R"(level-\d+\.txt)"))) {
      Replay replay = ReadReplay(entry.path());
      byLevel[replay.level] = replay;
    }
  }
  std::vector<Replay> out;
  for (auto& [level, replay] : byLevel) out.push_back(replay);
  return out;
}

// The first traced state with the win panel up on this level (0-based), or null.
const json* WinPanel(const std::vector<json>& trace, int levelIndex) {
  for (const json& dump : trace) {
    if (IsActive(dump, "/Canvas/WinPanel") && GameManagerOf(dump)["currentLevel"] == levelIndex) return &dump;
  }
  return nullptr;
}

// The level was won: its win panel showed, with the closing line only on the last level
// the game ships. Returns the coins the level had taken by then, or -1.
int ExpectWon(const std::vector<json>& trace, int level, int count) {
  const json* won = WinPanel(trace, level - 1);
  EXPECT_TRUE(won) << "level " << level << " was not won";
  if (!won) return -1;
  EXPECT_EQ(GameManagerOf(*won)["gameState"], LEVEL_WIN);
  EXPECT_EQ(IsActive(*won, "/Canvas/WinPanel/Box/AllKeysMessage"), level == count)
      << "\"You found every key!\" shows on the last level's win panel, and only there (level " << level << " of "
      << count << ")";
  EXPECT_EQ(IsActive(*won, "/Canvas/WinPanel/Box/NextButton"), level != count);
  return GameManagerOf(*won)["coinCounter"];
}

// Next after a level that is not the last banked its coins on top of what was banked
// before, stored the next level and started it.
void ExpectNextLevel(const Played& run, int level, int banked) {
  EXPECT_EQ(run.stored.value("coin_counter_pref", -1), banked);
  EXPECT_EQ(run.stored.value("currentLevelPref", -1), level);
  EXPECT_EQ(GameManagerOf(run.state)["currentLevel"], level);
}

class ReplayTest : public InFreshFolder, public ::testing::WithParamInterface<Replay> {};

TEST_P(ReplayTest, WinsItsLevel) {
  const Replay& replay = GetParam();
  const int count = ShippedLevelCount();
  ASSERT_LE(replay.level, count) << "a replay for a level the game doesn't have";
  const Played run = Play(folder, replay.level, replay.text, replay.lastFrame + 20, TRACE_EVERY);

  const int coins = ExpectWon(run.trace, replay.level, count);
  ASSERT_GE(coins, 0);
  EXPECT_GE(coins, replay.coins) << "the run takes fewer coins than when it was recorded";
  if (replay.level < count) ExpectNextLevel(run, replay.level, coins);
}

void PrintTo(const Replay& replay, std::ostream* out) { *out << "level-" << replay.level << ".txt"; }

INSTANTIATE_TEST_SUITE_P(Levels, ReplayTest, ::testing::ValuesIn(Replays()),
                         [](const ::testing::TestParamInfo<Replay>& param) {
                           return "Level" + std::to_string(param.param.level);
                         });

TEST(Replays, EveryShippedLevelHasOne) {
  std::set<int> levels;
  for (const Replay& replay : Replays()) levels.insert(replay.level);
  for (int level = 1; level <= ShippedLevelCount(); ++level) {
    EXPECT_TRUE(levels.count(level)) << "level " << level << " has no tests/replays/level-" << level << ".txt";
  }
}

// The 50 physics steps a second and the 60 frames line up every 6 frames: a level started
// on such a frame steps on the same frames as one started at the launch, so its replay
// plays out the same.
constexpr int STEP_PHASE_FRAMES = 6;

// The replays one after another: each one's closing Next waits on its win panel for the
// next frame in step with the launch, and the next level's replay starts on that frame.
std::string FullRunScript(const std::vector<Replay>& replays, int& lastFrame) {
  std::string script;
  int offset = 0;
  for (const Replay& replay : replays) {
    const int next = (offset + replay.lastFrame + STEP_PHASE_FRAMES - 1) / STEP_PHASE_FRAMES * STEP_PHASE_FRAMES;
    std::istringstream lines(replay.text);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
      const size_t space = line.find(' ');
      const int frame = std::stoi(line.substr(0, space));
      script += std::to_string(frame == replay.lastFrame ? next : offset + frame) + line.substr(space) + "\n";
    }
    offset = next;
  }
  lastFrame = offset;
  return script;
}

// From level 1 through every level that has a replay, in one run and one save: with all
// of them, the run ends on the closing line.
using FullRun = InFreshFolder;

TEST_F(FullRun, PlaysFromLevelOne) {
  std::vector<Replay> replays = Replays();
  const int count = ShippedLevelCount();
  size_t run = 0;
  while (run < replays.size() && replays[run].level == static_cast<int>(run) + 1) ++run;
  ASSERT_GT(run, 0u) << "no replay for level 1";
  replays.resize(run);

  int lastFrame = 0;
  const std::string script = FullRunScript(replays, lastFrame);
  const Played played = Play(folder, 1, script, lastFrame + 20, TRACE_EVERY);
  int banked = 0, taken = 0;
  for (const Replay& replay : replays) {
    banked += taken;
    taken = ExpectWon(played.trace, replay.level, count);
    // The levels after a lost one never start.
    ASSERT_GE(taken, 0);
  }
  if (replays.back().level < count) {
    ExpectNextLevel(played, replays.back().level, banked + taken);
  } else {
    // The last level has no Next: its win banks its coins at once and finishes the run;
    // the stored level stays the last.
    EXPECT_TRUE(IsActive(played.state, "/Canvas/WinPanel/Box/AllKeysMessage")) << "the run ends on the closing line";
    EXPECT_EQ(played.stored.value("coin_counter_pref", -1), banked + taken);
    EXPECT_EQ(played.stored.value("runFinishedPref", -1), 1);
    EXPECT_EQ(played.stored.value("currentLevelPref", -1), count - 1);
  }
}

}  // namespace
