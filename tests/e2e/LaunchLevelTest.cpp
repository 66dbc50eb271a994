// `--level N` through the real binary: the run goes straight into level N, a restart
// replays it, the stored progress is left alone, and a level the game doesn't have (or
// no number at all) is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/ContentEdits.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::AddGamePanelButton;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::RunHeadless;
using cavekey::testing::ShippedContent;
using nlohmann::json;

// The number the dump gives for gameState during play.
constexpr int PLAYING = 4;

class LaunchLevelTest : public InFreshFolder {
 protected:
  // Runs share the test's folder, so a save left by one call is there for the next. The output is
  // kept in a member for tests that look for a message.
  json Run(const std::string& level, const std::string& script, int frames, const fs::path& content) {
    const auto run = RunHeadless(folder, {.script = script, .frames = frames, .level = level, .content = content});
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    output = run.result.output;
    return run.state;
  }

  // A missing path gives a reference to a shared null value, not a failure of its own.
  static const json& Object(const json& dump, const std::string& path) {
    static const json none;
    const json* object = FindObject(dump, path);
    return object ? *object : none;
  }
  static const json& Manager(const json& dump) { return Object(dump, "/GameManager")["components"]["GameManager"]; }
  // No settings file reads as an empty object, so a test can ask for a key either way.
  json Stored() const {
    const fs::path file = folder / "save" / "settings.json";
    return fs::exists(file) ? json::parse(ReadFile(file)) : json::object();
  }

  std::string output;
};

TEST_F(LaunchLevelTest, StartsInTheLevelAndARestartReplaysIt) {
  const fs::path content = folder / "content";
  fs::copy(ShippedContent(), content, fs::copy_options::recursive);
  // The added button calls GameManager.LevelFailed, which lets the script fail the level at a
  // chosen frame without playing up to a hazard.
  AddGamePanelButton(content, "FailButton", "GameManager.LevelFailed");
  // Straight in, no Play pressed; then a failure and a restart.
  const std::string script = "200 click FailButton\n230 click RestartButton\n";
  // Stopping at frame 220 falls between the two clicks, so the state shows the failure before the
  // restart. The same script over 300 frames then covers both.
  const json failed = Run("3", script, 220, content);
  // currentLevel counts from 0, so --level 3 shows as 2.
  EXPECT_EQ(Manager(failed)["currentLevel"], 2);
  EXPECT_TRUE(Object(failed, "/Canvas/FailedPanel")["active"].get<bool>());
  // Clears what the first run saved, so the second starts fresh and Stored() reflects that run
  // alone.
  fs::remove_all(folder / "save");
  const json state = Run("3", script, 300, content);
  EXPECT_EQ(Manager(state)["currentLevel"], 2);
  EXPECT_EQ(Manager(state)["gameState"], PLAYING);
  EXPECT_TRUE(Object(state, "/Levels/level-3")["active"].get<bool>());
  EXPECT_FALSE(Object(state, "/Levels/level-1")["active"].get<bool>());
  EXPECT_FALSE(Object(state, "/Canvas/StartPanel")["active"].get<bool>());
  EXPECT_FALSE(Stored().contains("currentLevelPref")) << "only Next stores the level";
}

TEST_F(LaunchLevelTest, ALevelPastTheLastPlaysTheStoredOne) {
  const json state = Run("99", "", 30, ShippedContent());
  // The folder is fresh, so the stored level is the first one, and the game waits at the start
  // panel.
  EXPECT_EQ(Manager(state)["currentLevel"], 0);
  EXPECT_TRUE(Object(state, "/Canvas/StartPanel")["active"].get<bool>());
  EXPECT_NE(output.find("--level 99 names no level"), std::string::npos) << output;
}

TEST_F(LaunchLevelTest, ABadNumberIsRefused) {
  // Zero, a negative, a word, and a number with trailing text, which must not be read as 2.
  for (const char* bad : {"0", "-1", "two", "2x"}) {
    const auto run = RunGame({"--headless", "--frames", "1", "--level", bad});
    EXPECT_EQ(run.status, 64) << bad;
    EXPECT_NE(run.output.find("bad value for --level"), std::string::npos) << run.output;
  }
}

}  // namespace
