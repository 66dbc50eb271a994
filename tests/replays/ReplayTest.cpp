// Every tests/replays/level-N.txt wins its level through the real binary, from a fresh
// save with the first hero: the win panel shows, Next banks the level's coins and stores
// the next level; the last level the content lists shows the closing line instead. Each
// replay plays 50 to 150 s, and one over a minute raises a checkpoint on the way. The
// full run plays them one after another from level 1 and, after the last, the ending
// adds the run up. A level change that makes a level unwinnable fails here; rerecord its
// replay with scripts/make-replay.py N.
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
// What the tests read of a traced state (its stored settings always come with it).
const std::vector<std::string> TRACED = {"/Canvas/WinPanel", "/Canvas/EndingPanel", "/GameManager"};
constexpr int FRAMES_PER_SECOND = 60;
// A level's replay plays this long, in seconds; past a minute, the hero raises a checkpoint.
constexpr int SHORTEST = 50, LONGEST = 150, CHECKPOINT_AFTER = 60;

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

// A checkpoint of this level (0-based) was raised and stored during the run.
bool RaisedCheckpoint(const std::vector<json>& trace, int levelIndex) {
  return std::any_of(trace.begin(), trace.end(), [&](const json& dump) {
    const json& stored = dump["settings"];
    return stored.value("checkpointLevelPref", 0) == levelIndex + 1 && stored.value("checkpointPref", 0) > 0;
  });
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
  const Played run = Play(folder, replay.level, replay.text, replay.lastFrame + 20, TRACE_EVERY, TRACED);

  const int coins = ExpectWon(run.trace, replay.level, count);
  ASSERT_GE(coins, 0);
  EXPECT_GE(coins, replay.coins) << "the run takes fewer coins than when it was recorded";
  if (replay.level < count) ExpectNextLevel(run, replay.level, coins);
  if (replay.lastFrame > CHECKPOINT_AFTER * FRAMES_PER_SECOND) {
    EXPECT_TRUE(RaisedCheckpoint(run.trace, replay.level - 1))
        << "level " << replay.level << "'s replay plays " << replay.lastFrame / FRAMES_PER_SECOND
        << " s and passes no checkpoint";
  }
}

TEST_P(ReplayTest, PlaysFiftyToAHundredAndFiftySeconds) {
  const Replay& replay = GetParam();
  if (cavekey::testing::IsStandIn(replay.level)) {
    GTEST_SKIP() << "level " << replay.level << " is still the stand-in \""
                 << cavekey::testing::ShippedLevelName(replay.level) << "\"";
  }
  if (cavekey::testing::IsAwaitingRework(replay.level)) {
    GTEST_SKIP() << "level " << replay.level << " (\"" << cavekey::testing::ShippedLevelName(replay.level)
                 << "\") is still as the eight-level run had it";
  }
  const double seconds = static_cast<double>(replay.lastFrame) / FRAMES_PER_SECOND;
  EXPECT_GE(seconds, SHORTEST) << "level " << replay.level;
  EXPECT_LE(seconds, LONGEST) << "level " << replay.level;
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
// The last one's closing click is `closing`.
std::string FullRunScript(const std::vector<Replay>& replays, const std::string& closing, int& lastFrame) {
  std::string script;
  int offset = 0;
  for (const Replay& replay : replays) {
    const int next = (offset + replay.lastFrame + STEP_PHASE_FRAMES - 1) / STEP_PHASE_FRAMES * STEP_PHASE_FRAMES;
    std::istringstream lines(replay.text);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
      const size_t space = line.find(' ');
      const int frame = std::stoi(line.substr(0, space));
      std::string rest = line.substr(space);
      if (&replay == &replays.back() && rest == " click NextButton") rest = " click " + closing;
      script += std::to_string(frame == replay.lastFrame ? next : offset + frame) + rest + "\n";
    }
    offset = next;
  }
  lastFrame = offset;
  return script;
}

// Together, the replays of the whole run of three worlds of eight levels play over half an hour.
constexpr size_t WHOLE_RUN = 24;
TEST(Replays, TogetherPlayOverHalfAnHour) {
  std::string standIns;
  int frames = 0;
  for (const Replay& replay : Replays()) {
    if (cavekey::testing::IsStandIn(replay.level)) standIns += " " + std::to_string(replay.level);
    frames += replay.lastFrame;
  }
  if (!standIns.empty()) GTEST_SKIP() << "levels" << standIns << " are still stand-ins";
  if (Replays().size() < WHOLE_RUN) GTEST_SKIP() << "the run has " << Replays().size() << " of its " << WHOLE_RUN << " levels";
  EXPECT_GT(frames, 30 * 60 * FRAMES_PER_SECOND) << frames / FRAMES_PER_SECOND << " s";
}

// The ending's lines, each figure's name to its value ("Coins banked" -> "1234").
std::map<std::string, std::string> EndingLines(const json& dump) {
  const auto text = [&](const std::string& path) {
    const json* label = cavekey::testing::FindObject(dump, path);
    return label ? (*label)["components"]["TextLabel"].value("text", "") : "";
  };
  std::istringstream names(text("/Canvas/EndingPanel/Box/Names")), values(text("/Canvas/EndingPanel/Box/Values"));
  std::map<std::string, std::string> lines;
  for (std::string name, value; std::getline(names, name) && std::getline(values, value);) lines[name] = value;
  return lines;
}

// The whole run's figures as the stored records give them: the enemies beaten and placed
// over every level, the levels won and their best times added up.
struct RunTotals {
  int defeated = 0, placed = 0, found = 0, hidden = 0, won = 0;
  long long millis = 0;
};

RunTotals TotalsOf(const json& stored, int count) {
  RunTotals totals;
  for (int level = 1; level <= count; ++level) {
    const std::string key = "level-" + std::to_string(level) + ".";
    totals.defeated += stored.value(key + "enemies", 0);
    totals.placed += stored.value(key + "enemiesOf", 0);
    totals.found += stored.value(key + "secrets", 0);
    totals.hidden += stored.value(key + "secretsOf", 0);
    if (stored.value(key + "won", 0) == 1) {
      ++totals.won;
      totals.millis += stored.value(key + "bestTime", 0);
    }
  }
  return totals;
}

// A time as the panels write it ("12:03.4", "1:02:03.4"), in milliseconds; -1 for
// anything else.
long long MillisOf(const std::string& time) {
  std::smatch parts;
  if (!std::regex_match(time, parts, std::regex(R"((?:(\d+):)?(\d+):(\d\d)\.(\d))"))) return -1;
  const long long hours = parts[1].matched ? std::stoll(parts[1]) : 0;
  return ((hours * 60 + std::stoll(parts[2])) * 60 + std::stoll(parts[3])) * 1000 + std::stoll(parts[4]) * 100;
}

// From level 1 through every level that has a replay, in one run and one save: with all
// of them, the run ends on the closing line, and Exit there shows the ending with the
// run's totals.
using FullRun = InFreshFolder;

TEST_F(FullRun, PlaysFromLevelOne) {
  std::vector<Replay> replays = Replays();
  const int count = ShippedLevelCount();
  size_t run = 0;
  while (run < replays.size() && replays[run].level == static_cast<int>(run) + 1) ++run;
  ASSERT_GT(run, 0u) << "no replay for level 1";
  replays.resize(run);
  const bool whole = replays.back().level == count;

  int lastFrame = 0;
  // After the last level, Exit leads to the ending; the run stops on it.
  const std::string script = FullRunScript(replays, whole ? "ExitButton" : "NextButton", lastFrame);
  const Played played = Play(folder, 1, script, lastFrame + 20, TRACE_EVERY, TRACED);
  int banked = 0, taken = 0;
  for (const Replay& replay : replays) {
    banked += taken;
    taken = ExpectWon(played.trace, replay.level, count);
    // The levels after a lost one never start.
    ASSERT_GE(taken, 0);
  }
  if (!whole) {
    ExpectNextLevel(played, replays.back().level, banked + taken);
    return;
  }
  // The last level has no Next: its win banks its coins at once and finishes the run;
  // the stored level stays the last.
  EXPECT_EQ(played.stored.value("coin_counter_pref", -1), banked + taken);
  EXPECT_EQ(played.stored.value("runFinishedPref", -1), 1);
  EXPECT_EQ(played.stored.value("currentLevelPref", -1), count - 1);

  // The ending adds up the whole run from the stored records.
  ASSERT_TRUE(IsActive(played.state, "/Canvas/EndingPanel")) << "Exit after the last level shows the ending";
  const RunTotals totals = TotalsOf(played.stored, count);
  EXPECT_EQ(totals.won, count);
  std::map<std::string, std::string> lines = EndingLines(played.state);
  EXPECT_EQ(lines["Coins banked"], std::to_string(banked + taken));
  EXPECT_EQ(lines["Enemies defeated"], std::to_string(totals.defeated) + " / " + std::to_string(totals.placed));
  // Secrets are a line once the levels hold any.
  EXPECT_EQ(lines.count("Secrets found"), totals.hidden > 0 ? 1u : 0u);
  if (totals.hidden > 0) {
    EXPECT_EQ(lines["Secrets found"], std::to_string(totals.found) + " / " + std::to_string(totals.hidden));
  }
  const long long shown = MillisOf(lines["Best times added up"]);
  EXPECT_GE(shown, totals.millis) << lines["Best times added up"];
  EXPECT_LT(shown, totals.millis + 100) << lines["Best times added up"];
  EXPECT_EQ(lines["Levels won"], std::to_string(count) + " / " + std::to_string(count));
}

}  // namespace
