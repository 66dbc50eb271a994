/*
 * Drives a hero through a HeroWorld with keys, gamepad, joystick and on-screen buttons, and checks
 * jumping, attacking, facing, speed and animation. Each test starts from the same playing world
 * and feeds input inside a frame of chosen length. That length matters: physics advances in steps
 * of 0.02 s, so a frame can hold no step, one or several, and several tests depend on whether
 * input is taken by a step or by the frame's own update. The phone tests change the global
 * platform and set it back to OTHER before they end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/input/KeyNames.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/input/Platform.h"
#include "player/CharacterManager.h"
#include "player/HeroWorld.h"

namespace {

using cavekey::testing::HeroWorld;
using cavekey::testing::KEY_A;
using cavekey::testing::KEY_D;
using cavekey::testing::KEY_Q;
using cavekey::testing::KEY_SPACE;
using platform::AnimationState;
using platform::Input;

// Builds the hero, switches the flow to playing and runs three physics steps, so a test body
// begins with a world that is already moving through its frames.
struct PlayingHero : ::testing::Test {
  PlayingHero() {
    world.AddHero();
    world.Play();
    world.Steps(3);
  }
  HeroWorld world;
};

TEST_F(PlayingHero, AJumpRequestLivesForOnePhysicsStep) {
  // A frame too short for a step keeps the request; the next step uses it.
  world.hero->ClickOnJump();
  // Half a step's time: no step runs and the request stays. The second 0.01 s completes 0.02 s,
  // and that step takes the request and clears it.
  world.Frame(0.01f);
  EXPECT_TRUE(world.hero->canJump);
  world.Frame(0.01f);
  EXPECT_FALSE(world.hero->canJump);
  world.Steps(1);
  EXPECT_GT(world.body->velocity().y, 0);

  // Pressed in mid-air: dropped by the next step, not kept until landing.
  world.Steps(5);
  // Guards the second half of the test: if the hero had landed within these five steps, the press
  // below would be an ordinary jump.
  ASSERT_FALSE(world.motion->grounded());
  // Input is read after the frame's steps, so the next frame's step drops it.
  world.Frame(HeroWorld::STEP, [](Input& in) { in.SetKey(KEY_SPACE, true); });
  EXPECT_TRUE(world.hero->canJump);
  world.Frame(HeroWorld::STEP, [](Input& in) { in.SetKey(KEY_SPACE, false); });
  EXPECT_FALSE(world.hero->canJump);
  // Long enough to land. A request kept through the fall would have started another jump on
  // touching the floor.
  world.Seconds(2);
  EXPECT_TRUE(world.motion->grounded());
  EXPECT_NEAR(world.body->velocity().y, 0, 0.05f);
}

// Plays the same press of Q over different frame lengths and counts the routines it leaves, since
// the flag alone can't tell one attack from two.
TEST_F(PlayingHero, OnePressOfQIsOneAttackWhateverStepsItsFrameHas) {
  // Frame lengths from the press on: 0.005 s has no physics step, 0.045 s has two.
  struct Case {
    const char* what;
    std::vector<float> frames;
    bool attackingAfterThePressFrame;
  };
  // In the first case 0.005 s holds no step, so the flag is still clear after the press frame;
  // 0.005 + 0.015 = 0.02 s then completes the step that sets it. In the third, 0.045 s holds two
  // steps that both see the same press, and still one attack may come of it.
  const Case cases[] = {
      {"no step in its frame: the next step takes it", {0.005f, 0.015f, 0.02f}, false},
      {"one step", {0.02f, 0.02f}, true},
      {"two steps in its frame: still one attack", {0.045f, 0.02f}, true},
      {"held over many frames: one attack", {0.02f, 0.02f, 0.02f, 0.045f, 0.02f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Start from a step boundary with no attack running.
    world.Seconds(0.5f);
    ASSERT_FALSE(world.hero->isAttackPressed);
    // The count is compared with this baseline, so routines already pending for other reasons
    // don't disturb it.
    const size_t before = world.scene().routines().pending();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const bool last = i + 1 == c.frames.size();
      // Q is held in every frame but the last, where it is released; with two frames it is down
      // for just the first.
      world.Frame(c.frames[i], [&](Input& in) { in.SetKey(KEY_Q, !last); });
      if (i == 0) {
        EXPECT_EQ(world.hero->isAttackPressed, c.attackingAfterThePressFrame);
      }
    }
    EXPECT_TRUE(world.hero->isAttackPressed);
    // Each attack starts one routine that clears the flag.
    EXPECT_EQ(world.scene().routines().pending(), before + 1);
    world.Frame(0.02f, [](Input& in) { in.SetKey(KEY_Q, false); });
  }
}

TEST_F(PlayingHero, FacingFollowsTheSignOfTheInput) {
  struct Case {
    const char* what;
    std::function<void(Input&)> feed;
    bool right;
  };
  // The order of the rows matters, because the world carries over: each release row checks that
  // the facing set by the row before it stays.
  const Case cases[] = {
      {"left key", [](Input& in) { in.SetKey(KEY_A, true); }, false},
      {"released: stays left", [](Input& in) { in.SetKey(KEY_A, false); }, false},
      {"right key", [](Input& in) { in.SetKey(KEY_D, true); }, true},
      {"released: stays right", [](Input& in) { in.SetKey(KEY_D, false); }, true},
      {"stick a little left", [](Input& in) { in.SetPadAxis(0, 0, -0.25f); }, false},
      {"stick a little right", [](Input& in) { in.SetPadAxis(0, 0, 0.25f); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.Frame(HeroWorld::STEP, c.feed);
    // The input fed above is read after that frame's steps, so one more step is run before the
    // facing is checked.
    world.Steps(1);
    EXPECT_EQ(world.hero->isFacingRight, c.right);
    EXPECT_EQ(world.rig->facingRight(), c.right);
  }
}

TEST_F(PlayingHero, RunsAtRunSpeedTimesStepTimesTen) {
  world.Frame(HeroWorld::STEP, [](Input& in) { in.SetKey(KEY_D, true); });
  world.Seconds(0.5f);
  // With a step of 0.02 s the expected speed is runSpeed * 0.02 * 10, a fifth of runSpeed. The
  // half second before it gives the body time to reach that speed.
  EXPECT_NEAR(world.body->velocity().x, world.hero->runSpeed * HeroWorld::STEP * 10, 0.05f);
  EXPECT_EQ(world.animator->state(), AnimationState::RUN);
  // D is still held, so the change from RUN to WALK comes from this flag and not from the input.
  world.hero->canRun = false;
  world.Steps(1);
  EXPECT_EQ(world.animator->state(), AnimationState::WALK);
  world.Frame(HeroWorld::STEP, [](Input& in) { in.SetKey(KEY_D, false); });
  world.Seconds(0.5f);
  EXPECT_NEAR(world.body->velocity().x, 0, 0.01f);
  EXPECT_EQ(world.animator->state(), AnimationState::IDLE);
}

TEST_F(PlayingHero, FrozenOutsidePlaying) {
  // Set before the keys go down, so neither the move nor the jump request may get through, even
  // over five more steps.
  world.manager->gameState = game::GameState::PAUSED;
  world.Frame(HeroWorld::STEP, [](Input& in) {
    in.SetKey(KEY_D, true);
    in.SetKey(KEY_SPACE, true);
  });
  world.Steps(5);
  EXPECT_EQ(world.hero->xMove(), 0);
  EXPECT_FALSE(world.hero->canJump);
  EXPECT_NEAR(world.body->velocity().x, 0, 1e-4f);
}

TEST_F(PlayingHero, TheFlowsOnScreenButtonsReachTheHero) {
  world.manager->ClickOnJumpBtn();  // no hero shown through the flow yet
  EXPECT_FALSE(world.hero->canJump);
  world.manager->playerList = {platform::Ref<platform::GameObject>(world.heroObject)};
  // The buttons act on the hero chosen here from the list; the click before this call left the
  // hero untouched.
  world.manager->GetSelectedPlayer();
  world.manager->ClickOnJumpBtn();
  EXPECT_TRUE(world.hero->canJump);
  world.manager->CLickOnAttackBtn();
  EXPECT_TRUE(world.hero->isAttackPressed);
}

TEST_F(PlayingHero, TheGamepadsXAttacks) {
  const int x = *platform::KeyNames::PadButton("x");
  // The frame is shorter than a physics step, so this attack starts without one, unlike a press of
  // Q.
  world.Frame(0.005f, [x](Input& in) { in.SetPadButton(0, x, true); });
  EXPECT_TRUE(world.hero->isAttackPressed);
}

TEST_F(PlayingHero, OnAPhoneTheJoystickSteersAndIsLogged) {
  auto& stick = world.ts.Object("Joystick").AddComponent<platform::OnScreenJoystick>();
  world.hero->moveStick = platform::Ref<platform::OnScreenJoystick>(&stick);
  platform::Platform::SetCurrent(platform::RuntimePlatform::ANDROID);
  world.Frame(HeroWorld::STEP, [](Input& in) {
    in.SetJoystickOverride(-0.5f);
    in.SetKey(KEY_D, true);  // the axis is not read on a phone
  });
  platform::Platform::SetCurrent(platform::RuntimePlatform::OTHER);
  EXPECT_EQ(world.hero->xMove(), -0.5f);
  // One line per frame, the value in its shortest form.
  EXPECT_TRUE(world.ts.log().Contains("X move: -0.5"));
  int lines = 0;
  // The comparison adds 1 for each line that begins with the prefix. The whole captured log is
  // counted, so the frames played before the switch to a phone must not have added such a line.
  for (const std::string& line : world.ts.log().captured()) lines += line.rfind("X move: ", 0) == 0;
  EXPECT_EQ(lines, 1);
}

// Which input steers, by device and touch controls choice: a phone keeps its joystick
// rule, a desktop window with the touch controls on keeps its keys and gamepads.
struct SteerCase {
  const char* name;
  platform::RuntimePlatform device;
  // Empty means the row makes no choice of its own and takes what the device gives.
  std::optional<bool> touchControls;
  bool holdD;
  // D alone gives 1 and the joystick gives -0.5, so the value tells which of the two steered.
  float expected;
};

TEST_F(PlayingHero, TheKeysSteerUnlessThePhoneRuleHolds) {
  using platform::RuntimePlatform;
  auto& stick = world.ts.Object("Joystick").AddComponent<platform::OnScreenJoystick>();
  world.hero->moveStick = platform::Ref<platform::OnScreenJoystick>(&stick);
  for (const SteerCase& c : {
           SteerCase{"desktop", RuntimePlatform::OTHER, std::nullopt, true, 1.0f},
           SteerCase{"desktop, touch on, key held", RuntimePlatform::OTHER, true, true, 1.0f},
           SteerCase{"desktop, touch on, keys at rest", RuntimePlatform::OTHER, true, false, -0.5f},
           SteerCase{"phone", RuntimePlatform::ANDROID, std::nullopt, true, -0.5f},
           SteerCase{"phone, touch off", RuntimePlatform::ANDROID, false, true, 1.0f},
       }) {
    platform::Platform::SetCurrent(c.device);
    // The choice is made after the device is set, so it applies on top of that device.
    if (c.touchControls) platform::Platform::SetTouchControls(*c.touchControls);
    world.Frame(HeroWorld::STEP, [&](Input& in) {
      in.SetJoystickOverride(-0.5f);
      in.SetKey(KEY_D, c.holdD);
    });
    EXPECT_EQ(world.hero->xMove(), c.expected) << c.name;
  }
  platform::Platform::SetCurrent(RuntimePlatform::OTHER);
}

}  // namespace
