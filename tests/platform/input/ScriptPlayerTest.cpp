/*
 * A parsed script is played into an Input frame by frame, and the tests then query that input as a
 * game would. Keys, pads and the joystick go straight into the input, while clicks and quit are
 * handed back to the caller.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptParser.h"
#include "platform/input/ScriptPlayer.h"

namespace platform {
namespace {

class ScriptPlayerTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it. Loading also replaces
  // the player, so it starts again from the first event.
  void Load(const char* script) {
    const auto parsed = ScriptParser::Parse(script, "test");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    player = ScriptPlayer(parsed.events);
  }
  ScriptPlayer::FrameActions Frame(int64_t frame) {
    // The frame has to begin before the events are applied; the other way round BeginFrame would
    // wipe the presses just made.
    input.BeginFrame();
    return player.Apply(frame, input);
  }

  Input input;
  ScriptPlayer player;
};

TEST_F(ScriptPlayerTest, PressIsDownForOneFrameThenUp) {
  Load("2 key Q press\n2 pad a press");
  Frame(0);
  Frame(1);
  EXPECT_FALSE(input.GetKey("Q"));
  Frame(2);
  EXPECT_TRUE(input.GetKeyDown("Q"));
  EXPECT_TRUE(input.GetKey("Q"));
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  // The release owed for frame 3 still counts as work to do, though no script line is left.
  EXPECT_FALSE(player.finished());
  Frame(3);
  EXPECT_FALSE(input.GetKey("Q"));
  EXPECT_TRUE(input.GetKeyUp("Q"));
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_TRUE(player.finished());
  Frame(4);
  EXPECT_FALSE(input.GetKeyUp("Q"));
}

TEST_F(ScriptPlayerTest, DownHoldsUntilUpAndDrivesTheAxis) {
  Load("1 key d down\n4 key d up\n");
  for (int64_t frame = 0; frame < 6; ++frame) {
    Frame(frame);
    EXPECT_EQ(input.GetAxis("Horizontal"), (frame >= 1 && frame < 4) ? 1.0f : 0.0f) << frame;
  }
}

TEST_F(ScriptPlayerTest, PressFollowedByDownIsAFreshPress) {
  Load("1 key space press\n2 key space down");
  Frame(1);
  Frame(2);
  // The release owed from frame 1 must come before this frame's down. In the other order the key
  // would already be held, giving no new press, and would then be let go.
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));
}

TEST_F(ScriptPlayerTest, HandsClicksAndQuitToTheAppAndSetsTheJoystick) {
  Load("3 click PlayButton\n3 click Hero 2\n3 joystick -0.75\n5 quit");
  EXPECT_TRUE(Frame(2).clicks.empty());
  const auto third = Frame(3);
  EXPECT_EQ(third.clicks, (std::vector<std::string>{"PlayButton", "Hero 2"}));
  EXPECT_FALSE(third.quit);
  EXPECT_EQ(input.joystickOverride(), -0.75f);
  // A skipped frame's events still arrive.
  EXPECT_TRUE(Frame(9).quit);
  EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace platform
