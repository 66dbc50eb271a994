// Past the day hills a level asks for more than holding Right: scripts/make-replay.py N
// --naive plays it without its plan (hold Right, swing, jump where the hero stalls or
// falls) and must give up. The recorder plays the game of this build.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "replays/Played.h"
#include "support/Binary.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::IsStandIn;
using cavekey::testing::ShippedLevelCount;
using cavekey::testing::ShippedLevelName;

// The day hills are levels 1 to 7: they teach, and the naive plan may win them.
constexpr int FIRST_LEVEL_OF_SKILL = 8;

// The recorder's last line: why it stopped.
std::string LastLine(const std::string& output) {
  std::istringstream lines(output);
  std::string last;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) last = line;
  }
  return last;
}

class NaivePlanTest : public ::testing::TestWithParam<int> {};

TEST_P(NaivePlanTest, CannotWinTheLevel) {
  const int level = GetParam();
  if (IsStandIn(level))
    GTEST_SKIP() << "level " << level << " is still the stand-in \"" << ShippedLevelName(level) << "\"";
  if (cavekey::testing::IsAwaitingRework(level))
    GTEST_SKIP() << "level " << level << " (\"" << ShippedLevelName(level) << "\") is still as the eight-level run had it";
  const fs::path recorder = fs::path(CAVEKEY_SOURCE_DIR) / "scripts" / "make-replay.py";
  const auto run = cavekey::testing::RunProgram({"python3", recorder.string(), std::to_string(level), "--naive"},
                                                "CAVEKEY_BINARY=" + std::string(CAVEKEY_BUILD_DIR) + "/cavekey");
  const std::string last = LastLine(run.output);
  EXPECT_NE(run.status, 0) << "level " << level << " (\"" << ShippedLevelName(level) << "\"): " << last;
  // It gave up on the level, rather than failing on its own.
  EXPECT_TRUE(last == "gave up" || last.starts_with("nothing happens after frame")) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, NaivePlanTest, ::testing::Range(FIRST_LEVEL_OF_SKILL, ShippedLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

}  // namespace
