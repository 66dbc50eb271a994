/*
 * Checks delayed steps bound to an owner object: when they fire, and what holds, drops or refuses
 * them. The tests start a routine on the scene, advance it in frames of 1/60 s and compare the
 * frame or flag the step recorded. Waits follow scaled game time, and a routine is lost once its
 * owner is inactive or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;

class RoutinesTest : public ::testing::Test {
 protected:
  // Frame on which the step ran (0 = never), counted from the first frame after Start.
  int RunUntilFired(GameObject& owner, float seconds, int maxFrames) {
    int firedAt = 0;
    int frame = 0;
    // The step reads frame by reference when it fires, so it records the loop's current number: a
    // 0.1 s wait fires during the sixth Frames call and gives 6.
    test.scene().StartRoutine(owner, seconds, [&] { firedAt = frame; });
    for (frame = 1; frame <= maxFrames && firedAt == 0; ++frame) test.Frames(1);
    return firedAt;
  }
  cavekey::testing::TestScene test;
};

TEST_F(RoutinesTest, FiresOnTheFirstFrameThatReachesTheWait) {
  struct Case {
    float seconds;
    int frame;
  };
  // At 60 frames/s: 0.1 s is exactly 6 frames, 0.11 s rounds up to 7, 2 s is 120.
  for (const Case c : {Case{0.1f, 6}, Case{0.11f, 7}, Case{2.0f, 120}, Case{0.0f, 1}}) {
    // The scene's clock runs on between cases, so a wait is measured from its own start.
    auto& owner = test.Object("owner");
    EXPECT_EQ(RunUntilFired(owner, c.seconds, 500), c.frame) << c.seconds << " s";
  }
}

TEST_F(RoutinesTest, HoldsUnderTimeScaleZero) {
  auto& owner = test.Object("owner");
  bool fired = false;
  test.scene().StartRoutine(owner, 0.1f, [&] { fired = true; });
  test.scene().SetTimeScale(0);
  test.Frames(600);
  EXPECT_FALSE(fired);
  test.scene().SetTimeScale(1);
  // Six frames are the whole 0.1 s wait: the 600 paused frames counted for nothing.
  test.Frames(6);
  EXPECT_TRUE(fired);
}

TEST_F(RoutinesTest, DroppedWhenOwnerIsDeactivatedOrDestroyed) {
  auto& deactivated = test.Object("deactivated");
  auto& destroyed = test.Object("destroyed");
  auto& parentOff = test.Object("parent");
  auto& child = test.Object("child", &parentOff);
  int fired = 0;
  for (GameObject* o : {&deactivated, &destroyed, &child}) test.scene().StartRoutine(*o, 0.05f, [&] { ++fired; });
  // One frame of the three that 0.05 s needs, so the routines are still waiting when their owners
  // go.
  test.Frames(1);
  deactivated.SetActive(false);
  parentOff.SetActive(false);
  test.scene().Destroy(destroyed);
  test.Frames(1);
  // Reactivating does not bring a dropped routine back.
  deactivated.SetActive(true);
  parentOff.SetActive(true);
  test.Frames(30);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(test.scene().routines().pending(), 0u);
}

TEST_F(RoutinesTest, RefusedOnInactiveObjectWithALogLine) {
  auto& owner = test.Object("sleeping");
  owner.SetActive(false);
  bool fired = false;
  test.scene().StartRoutine(owner, 0, [&] { fired = true; });
  owner.SetActive(true);
  test.Frames(5);
  EXPECT_FALSE(fired);
  EXPECT_TRUE(test.log().Contains("Routine not started: object \"sleeping\" is inactive"));
}

TEST_F(RoutinesTest, AStepThatRestartsItselfRunsOnACadence) {
  auto& owner = test.Object("owner");
  std::vector<int64_t> frames;
  std::function<void()> step = [&] {
    frames.push_back(test.scene().time().frameCount);
    if (frames.size() < 4) test.scene().StartRoutine(owner, 0.1f, step);
  };
  test.scene().StartRoutine(owner, 0.1f, step);
  test.Frames(60);
  // A new wait counts from the frame that started it, so no frame is lost between rounds. The 60
  // frames leave room for an unwanted fifth run to show up.
  EXPECT_EQ(frames, (std::vector<int64_t>{6, 12, 18, 24}));
}

}  // namespace
