// One press acts on one thing, through the real binary: the key that closes an advert or
// presses a panel's button is not also seen by what shows under it in the same frame (the
// failure panel's Restart, the hero that starts or resumes). And the keys keep steering
// the hero in a desktop window with the touch controls turned on.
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
using cavekey::testing::FindObject;
using cavekey::testing::HeadlessResult;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

constexpr int LEVEL_FAILED = 1;
constexpr int PLAYING = 4;

const json& Manager(const json& dump) { return (*FindObject(dump, "/GameManager"))["components"]["GameManager"]; }
bool Active(const json& dump, const std::string& path) {
  const json* object = FindObject(dump, path);
  return object && object->value("active", false);
}
float HeroY(const json& dump) { return (*FindObject(dump, "/Heroes/Hero"))["position"][1].get<float>(); }

class OnePressEndToEndTest : public InFreshFolder {
 protected:
  HeadlessResult Run(const std::string& script, int frames, std::vector<std::string> extra = {}) {
    extra.push_back("--no-sound");
    HeadlessResult run = RunHeadless(folder, {.script = script, .frames = frames, .extra = extra});
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    return run;
  }
};

// The house advert opens over the failure panel: the first Space shows the focus on its
// close button, the second closes it, and neither restarts the level behind it.
TEST_F(OnePressEndToEndTest, SpaceOnAnAdvertClosesItAndNothingBehind) {
  const fs::path content = folder / "content";
  cavekey::testing::CopyShowcaseContent(content);
  cavekey::testing::AddGamePanelButton(content, "FailButton", "GameManager.LevelFailed");
  const HeadlessResult run =
      Run("10 click PlayButton\n100 click FailButton\n250 key space press\n260 key space press\n", 300,
          {"--content", content.string(), "--ads", "house"});
  EXPECT_NE(run.log.find("Advert shown: house"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("House advert closed"), std::string::npos) << run.log;
  EXPECT_EQ(Manager(run.state)["gameState"], LEVEL_FAILED);
  EXPECT_TRUE(Active(run.state, "/Canvas/FailedPanel"));
  EXPECT_FALSE(Active(run.state, "/Canvas/HouseAdvert/Advert"));
}

// A key that presses a panel's button starts or resumes play without reaching the hero:
// Space on Play or Resume never also jumps. Each case is played twice, once with the key
// and once with a click on the same frame, and the hero stands at the same height.
struct PressCase {
  const char* name;
  std::string setUp;
  std::string byKey;
  std::string byClick;
};

class PanelPressTest : public OnePressEndToEndTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PanelPressTest, TheKeyActsOnce) {
  const PressCase& c = GetParam();
  const HeadlessResult keyed = Run(c.setUp + c.byKey, 150);
  const HeadlessResult clicked = Run(c.setUp + c.byClick, 150);
  EXPECT_EQ(Manager(keyed.state)["gameState"], PLAYING) << keyed.log;
  EXPECT_FLOAT_EQ(HeroY(keyed.state), HeroY(clicked.state)) << "the key also made the hero jump";
  EXPECT_EQ(keyed.state["timeScale"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelPressTest,
    ::testing::Values(PressCase{"StartPanelSpace", "", "10 key space press\n", "10 click PlayButton\n"},
                      PressCase{"StartPanelReturn", "", "10 key Return press\n", "10 click PlayButton\n"},
                      PressCase{"PauseSpace", "10 click PlayButton\n60 key Escape press\n", "90 key space press\n",
                                "90 click ResumeButton\n"}),
    [](const ::testing::TestParamInfo<PressCase>& p) { return std::string(p.param.name); });

// Who steers the hero: the keys in a desktop window, with the touch controls on too; the
// on-screen joystick alone on the phone platform (--touch).
struct SteerCase {
  const char* name;
  bool touchSetting;
  bool phone;
  bool keysMove;
};

class SteerEndToEndTest : public OnePressEndToEndTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerEndToEndTest, TheKeysSteerOutsideThePhone) {
  const SteerCase& c = GetParam();
  if (c.touchSetting) WriteFile(folder / "save" / "settings.json", json{{"touchControlsPref", 1}}.dump());
  std::vector<std::string> extra;
  if (c.phone) extra.push_back("--touch");
  const HeadlessResult still = Run("10 click PlayButton\n", 130, extra);
  const HeadlessResult moved = Run("10 click PlayButton\n40 key d down\n120 click JumpButton\n", 130, extra);
  const float x0 = (*FindObject(still.state, "/Heroes/Hero"))["position"][0].get<float>();
  const float x1 = (*FindObject(moved.state, "/Heroes/Hero"))["position"][0].get<float>();
  EXPECT_EQ(x1 > x0 + 1.0f, c.keysMove) << x0 << " -> " << x1;
  // The on-screen controls show whenever the touch controls are on: a tap reaches Jump.
  const bool hidden = moved.log.find("click: no active, interactable button named \"JumpButton\"") != std::string::npos;
  EXPECT_EQ(hidden, !c.touchSetting && !c.phone);
}

INSTANTIATE_TEST_SUITE_P(Devices, SteerEndToEndTest,
                         ::testing::Values(SteerCase{"Desktop", false, false, true},
                                           SteerCase{"DesktopWithTouchControls", true, false, true},
                                           SteerCase{"Phone", false, true, false}),
                         [](const ::testing::TestParamInfo<SteerCase>& p) { return std::string(p.param.name); });

}  // namespace
