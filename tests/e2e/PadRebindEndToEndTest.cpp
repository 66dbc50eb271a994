/*
 * Drives two headless runs in one save folder, the first rebinding the pad's jump and the second
 * playing with the result. The order matters, since the second run has only the settings saved by
 * the first to go on. Jumps are judged by the sounds listed in the final state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/Headless.h"

// The gamepad's jump chosen in the settings panel through the real binary: Start cancels,
// the attack's X is refused, B is taken and stored, and in the next run B jumps and A no
// longer does.
namespace {

using cavekey::testing::FindObject;
using cavekey::testing::HeadlessResult;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunHeadless;
using json = nlohmann::json;

class PadRebindEndToEndTest : public InFreshFolder {
 protected:
  HeadlessResult Run(const std::string& script, int frames, int traceEvery = 0) {
    HeadlessResult out = RunHeadless(folder, {.script = script, .frames = frames, .traceEvery = traceEvery});
    EXPECT_EQ(out.result.status, 0) << out.result.output;
    // A click that finds no usable button is only logged and the run still exits with 0, so the
    // log is searched too.
    EXPECT_EQ(out.log.find("click: no active"), std::string::npos) << out.log;
    return out;
  }
};

int JumpsAfter(const json& state, int frame) {
  int jumps = 0;
  for (const json& s : state["audio"]["sounds"]) {
    // The comparison is strict: a sound on the given frame itself isn't counted.
    if (s["sound"] == "jump" && s["frame"].get<int>() > frame) ++jumps;
  }
  return jumps;
}

TEST_F(PadRebindEndToEndTest, TheChosenButtonJumpsAndTheOldOneNoLonger) {
  // Tracing every 18 frames puts the first traced state after X at 16 and before B at 20, while
  // the refusal still shows.
  const HeadlessResult set =
      Run("5 click SettingsButton\n10 click Pad0Button\n12 pad start press\n"
          "14 click Pad0Button\n16 pad x press\n20 pad b press\n25 click DoneButton\n",
          30, 18);
  EXPECT_EQ(set.state["settings"]["padJumpPref"], 2) << "B is SDL's button 1, stored as 2";
  ASSERT_FALSE(set.trace.empty());
  const json& refused = set.trace.front();
  EXPECT_FALSE(refused["settings"].contains("padJumpPref"));
  const json* message = FindObject(refused, "/Canvas/SettingsPanel/Box/Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ((*message)["components"]["TextLabel"]["text"], "X is already used for Attack; press another button");
  EXPECT_TRUE(FindObject(set.state, "/Canvas/StartPanel")->at("active").get<bool>())
      << "neither Start nor the chosen button pressed the panel's buttons";

  const HeadlessResult play = Run("5 click PlayButton\n150 pad a press\n200 pad b press\n", 240);
  EXPECT_EQ(JumpsAfter(play.state, 150), 1) << "only B jumps";
  // The same count from 150 and from 200 places the single jump after B, so A at 150 gave none.
  EXPECT_EQ(JumpsAfter(play.state, 200), 1);
}

}  // namespace
