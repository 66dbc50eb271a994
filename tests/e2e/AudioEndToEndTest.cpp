/*
 * Plays scripted sessions through the headless game and checks the sounds, music and settings that
 * its final state and its periodic trace report. The fixture's Run starts the game in the test's
 * own folder and fails on a bad exit or a click that found no button. The first test adds a coin
 * and a win button to a copy of the content, so that one session meets each event. The second runs
 * the game twice in one folder, because the second run must find the settings the first one
 * stored. The last compares the theme across levels.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/ContentEdits.h"
#include "support/Headless.h"

// Sounds, music and the settings panel through the real binary: the state dump's audio
// record says which sound started on which frame.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::AddGamePanelButton;
using cavekey::testing::FindObject;
using cavekey::testing::HeadlessResult;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using json = nlohmann::json;

// Frames on which a sound started, from a state's audio record.
std::vector<int> FramesOf(const json& state, const std::string& sound) {
  std::vector<int> frames;
  for (const json& s : state["audio"]["sounds"]) {
    if (s["sound"] == sound) frames.push_back(s["frame"].get<int>());
  }
  // Empty if the sound never started, so callers check the size before they read the first entry.
  return frames;
}

class AudioEndToEndTest : public InFreshFolder {
 protected:
  // Uses EXPECT, not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value. The caller therefore still gets the result after a failed run and must check what it
  // reads from it.
  HeadlessResult Run(const std::string& script, int frames, int traceEvery = 0, const fs::path& content = {}) {
    HeadlessResult out =
        RunHeadless(folder, {.script = script, .frames = frames, .content = content, .traceEvery = traceEvery});
    EXPECT_EQ(out.result.status, 0) << out.result.output;
    // A script click that misses is reported in the log. Checking for it here names the cause,
    // where otherwise only some later expectation about the click's effect would fail.
    EXPECT_EQ(out.log.find("click: no active"), std::string::npos) << out.log;
    return out;
  }

  // The shipped content plus a coin two steps right of the start and a game-panel
  // button that wins the level (the shipped level has neither yet).
  fs::path ContentWithCoinAndWin() const {
    const fs::path content = folder / "content";
    cavekey::testing::CopyShowcaseContent(content);
    // The prefab's name is the link to the map: the object added below asks for it through its
    // type, so the two must stay the same.
    WriteFile(content / "prefabs" / "TestCoin.json",
              R"({"name": "TestCoin", "tag": "CoinTag", "layer": 9,
                  "components": [{"type": "CircleCollider", "radius": 0.3, "isTrigger": true}]})");
    const fs::path levelFile = content / "levels" / "level-1.tmj";
    json level = json::parse(ReadFile(levelFile));
    // Every object layer gets the coin. The test that counts exactly one pickup thus relies on the
    // level having a single such layer.
    for (json& layer : level["layers"]) {
      if (layer["type"] != "objectgroup") continue;
      layer["objects"].push_back({{"id", 900},
                                  {"name", "Coin"},
                                  {"type", "TestCoin"},
                                  {"x", 480},
                                  {"y", 655},
                                  {"width", 0},
                                  {"height", 0},
                                  {"point", true},
                                  {"rotation", 0},
                                  {"visible", true}});
    }
    WriteFile(levelFile, level.dump(1));
    AddGamePanelButton(content, "WinButton", "GameManager.LevelWin");
    return content;
  }
};

TEST_F(AudioEndToEndTest, EventsStartTheirSoundsOnTheirFrames) {
  const HeadlessResult run =
      Run("5 click PlayButton\n150 key Space press\n200 key Right down\n230 key Right up\n"
          "260 key Q down\n263 key Q up\n300 click WinButton\n",
          320, 10, ContentWithCoinAndWin());
  // This must come before any reading of the record: operator[] on a const json has undefined
  // behaviour for a missing key, so a state without audio has to stop the test here.
  ASSERT_TRUE(run.state.contains("audio")) << run.log;
  const json& state = run.state;
  // Script lines act in the frame after their number (frames count from 1).
  EXPECT_EQ(FramesOf(state, "ui_press"), std::vector<int>({6, 301}));
  // The key line at 150 acts in frame 151. A physics step need not fall in that very frame, so the
  // jump may sound in 151 or 152; the sword swing below gets the same margin of one frame.
  const auto jumps = FramesOf(state, "jump");
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_GE(jumps[0], 151);
  EXPECT_LE(jumps[0], 152) << "the jump sounds on the physics step that jumps";
  const auto landings = FramesOf(state, "land");
  ASSERT_FALSE(landings.empty());
  EXPECT_GT(landings[0], jumps[0] + 20) << "the step that leaves the ground is no landing";
  const auto swings = FramesOf(state, "sword_swing");
  ASSERT_EQ(swings.size(), 1u);
  EXPECT_GE(swings[0], 261);
  EXPECT_LE(swings[0], 262);
  EXPECT_EQ(FramesOf(state, "win"), std::vector<int>({301}));
  EXPECT_FALSE(FramesOf(state, "footstep").empty());

  const auto coins = FramesOf(state, "coin_pickup");
  ASSERT_EQ(coins.size(), 1u);
  // The counter must change together with the sound. If the pickup sounded on frame 215, the
  // moment traced at 210 would have to show 0 and the one at 220 would have to show 1.
  for (const json& moment : run.trace) {
    const json* manager = FindObject(moment, "/GameManager");
    ASSERT_NE(manager, nullptr);
    const int counted = (*manager)["components"]["GameManager"]["coinCounter"];
    EXPECT_EQ(counted, moment["frame"].get<int>() >= coins[0] ? 1 : 0) << "frame " << moment["frame"];
  }
  // Playing: the level's theme; the win lets its jingle sound over silence.
  EXPECT_EQ(run.trace.front()["audio"]["music"], "music_hills");
  EXPECT_EQ(run.trace.back()["audio"]["music"], "");
}

TEST_F(AudioEndToEndTest, SettingsSurviveARelaunchAndTheReboundJumpKeyJumps) {
  // Music 70 -> 50, effects 80 -> 90, full screen on, touch on and off again, Move right
  // left alone with Escape, jump on K after D (Move right's) is refused.
  const HeadlessResult set =
      Run("5 click SettingsButton\n10 click MusicDown\n12 click MusicDown\n14 click EffectsUp\n"
          "16 click FullscreenSwitch\n18 click TouchSwitch\n20 click TouchSwitch\n"
          "21 click Key1Button\n22 key Escape press\n"
          "23 click Key2Button\n25 key D press\n30 key K press\n35 click DoneButton\n",
          40, 28);
  EXPECT_EQ(set.state["audio"]["music"], "music_menu");
  const json& stored = set.state["settings"];
  // Two clicks down from 70 leave 50, so one click is a step of 10; the single click up takes the
  // effects from 80 to 90.
  EXPECT_EQ(stored["musicVolumePref"], 50);
  EXPECT_EQ(stored["effectsVolumePref"], 90);
  EXPECT_EQ(stored["fullscreenPref"], 1);
  EXPECT_EQ(stored["touchControlsPref"], 0);
  // The preference holds the SDL keycode as a number, not the key's name.
  EXPECT_EQ(stored["keyJumpPref"], SDLK_k);
  ASSERT_EQ(set.trace.size(), 1u);
  const json& refused = set.trace.front();
  EXPECT_FALSE(refused["settings"].contains("keyJumpPref"));
  EXPECT_FALSE(refused["settings"].contains("keyMoveRightPref"));
  EXPECT_TRUE(FindObject(refused, "/Canvas/SettingsPanel")->at("active").get<bool>())
      << "Escape only cancelled the key";
  const json* message = FindObject(refused, "/Canvas/SettingsPanel/Box/Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ((*message)["components"]["TextLabel"]["text"], "D is already used for Move right; press another key");
  EXPECT_TRUE(FindObject(set.state, "/Canvas/StartPanel")->at("active").get<bool>()) << "Done returns to the start";

  // Runs in the same folder as before, so it starts with the stored settings. Space is pressed
  // first and must do nothing; K at 200 should give the only jump, in frame 201 or 202.
  const HeadlessResult play = Run("5 click PlayButton\n150 key Space press\n200 key K press\n", 240, 10);
  EXPECT_EQ(play.state["audio"]["musicVolume"], 50);
  EXPECT_EQ(play.state["audio"]["effectsVolume"], 90);
  const auto jumps = FramesOf(play.state, "jump");
  ASSERT_EQ(jumps.size(), 1u) << "Space no longer jumps";
  EXPECT_GE(jumps[0], 201);
  EXPECT_LE(jumps[0], 202);
  // Frame 200 is traced because the interval is 10, and K acts only in 201, so that moment gives
  // the height before the jump. Later moments give the peak. Moments without an active hero are
  // skipped.
  float groundY = 0, highest = 0;
  for (const json& moment : play.trace) {
    const json* hero = FindObject(moment, "/Heroes/Hero");
    if (!hero || !(*hero)["active"].get<bool>()) continue;
    const float y = (*hero)["position"][1];
    if (moment["frame"] == 200) groundY = y;
    if (moment["frame"] > 200) highest = std::max(highest, y);
  }
  EXPECT_GT(highest, groundY + 1) << "K jumps";
}

// Each world plays its own theme, told by the level's backdrop, not by its place in the
// run; the pause panel keeps it.
TEST_F(AudioEndToEndTest, EachWorldPlaysTheThemeOfItsLook) {
  const struct {
    const char* level;
    const char* theme;
  } worlds[] = {{"1", "music_hills"}, {"8", "music_dusk"}, {"14", "music_cave"}, {"20", "music_cave"}};
  for (const auto& world : worlds) {
    // Calls RunHeadless directly because the fixture's Run takes no level, so the exit status is
    // checked here. Escape acts in frame 31: the first traced moment, frame 20, shows the level in
    // play, and the final state at 60 shows it paused.
    const HeadlessResult run =
        RunHeadless(folder, {.script = "30 key Escape press\n", .frames = 60, .level = world.level, .traceEvery = 20});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front()["audio"]["music"], world.theme) << "level " << world.level;
    const json* pause = FindObject(run.state, "/Canvas/PausePanel");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE((*pause)["active"].get<bool>()) << "level " << world.level;
    EXPECT_EQ(run.state["audio"]["music"], world.theme) << "paused, level " << world.level;
  }
}

}  // namespace
