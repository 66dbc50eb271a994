/*
 * Plays the cave door in a physics level: a hero without the key gets a dialog, and one with it
 * opens the door and is walked to the enter point. Opening sets the LEVEL_WIN state at once, but
 * the win panel waits until the walk-in ends, so the tests check the two separately. The steps of
 * the walk-in are counted by the line each one logs, between a mark taken earlier and the moment
 * of the check.
 */
#include <gtest/gtest.h>

#include "level/LevelWorld.h"
#include "platform/rig/RigAnimator.h"

namespace {

using cavekey::testing::LevelWorld;
using game::GameState;
using platform::GameObject;

// Has to match the logged text letter for letter, or the checks for zero lines would pass without
// testing anything.
constexpr const char* STEP_LINE = "Position is not equals to player position";

struct CaveDoor : ::testing::Test {
  // The hero starts to the left of the door at x = 0, so walking right leads into it.
  CaveDoor() {
    world.AddHero(-2.5f);
    world.Play();
    door = world.AddDoor(0);
    world.Steps(2);
  }
  void OpenWithKey() {
    world.hero->hasKey = true;
    world.Walk(30);
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_EQ(world.manager->gameState, GameState::LEVEL_WIN);
  }
  bool Won() const { return world.winPanel->activeSelf(); }
  LevelWorld world;
  LevelWorld::Door door;
};

TEST_F(CaveDoor, WithoutTheKeyEveryNewBumpShowsTheDialogAndTheDoorStaysShut) {
  world.Walk(30);
  EXPECT_TRUE(world.noKeyDialog->activeSelf());
  EXPECT_EQ(world.manager->gameState, GameState::PLAYING);
  EXPECT_FALSE(door.box->isTrigger());
  EXPECT_FALSE(door.enter->activeSelf());
  world.Seconds(3.0f);
  ASSERT_FALSE(world.noKeyDialog->activeSelf()) << "the dialog hides by itself";
  // An enemy bumping the door while the hero has no key shows it too.
  GameObject& enemy = world.AddSolid("Enemy", "Enemy", {0.3f, 3});
  world.Seconds(0.5f);
  EXPECT_TRUE(world.noKeyDialog->activeSelf());
  // Removing the enemy and waiting out the dialog gives the second enemy a fresh bump and a hidden
  // dialog to start from.
  world.scene().Destroy(enemy);
  world.Seconds(3.0f);
  // With the key, only the hero counts.
  world.hero->hasKey = true;
  world.AddSolid("Enemy", "Enemy", {0.3f, 3});
  world.Seconds(0.5f);
  EXPECT_FALSE(world.noKeyDialog->activeSelf());
  EXPECT_EQ(world.manager->gameState, GameState::PLAYING);
}

TEST_F(CaveDoor, TheKeyOpensAtOnceAndTheWinPanelWaitsForTheEnterPoint) {
  // Marked before the door opens, so the first step is counted as well.
  const size_t mark = world.LogMark();
  OpenWithKey();
  EXPECT_EQ(door.picture->sprite(), &LevelWorld::OPEN_DOOR);
  EXPECT_TRUE(door.box->isTrigger());
  EXPECT_TRUE(door.enter->activeSelf());
  EXPECT_FALSE(Won());
  const float startX = world.heroObject->transform().position().x;
  world.Seconds(0.5f);
  EXPECT_GT(world.heroObject->transform().position().x, startX) << "walked in, not standing";
  EXPECT_EQ(world.animator->state(), platform::AnimationState::WALK);
  EXPECT_FALSE(Won());
  world.Seconds(4.0f);
  ASSERT_TRUE(Won());
  EXPECT_TRUE(door.point->isCollingWithPlayer);
  EXPECT_EQ(world.animator->state(), platform::AnimationState::IDLE);
  // One line per step; steps come every 0.1 s plus a frame.
  const int steps = world.LinesSince(mark, STEP_LINE);
  EXPECT_GE(steps, 5);
  const size_t after = world.LogMark();
  world.Seconds(1.0f);
  EXPECT_EQ(world.LinesSince(after, STEP_LINE), 0) << "the walk-in ends with the win";
}

TEST_F(CaveDoor, AFailureDuringTheWalkInStopsIt) {
  OpenWithKey();
  world.Seconds(0.3f);
  world.manager->gameState = GameState::LEVEL_FAILED;
  // Leaves time for a step that was already waiting to notice the failure before the counting
  // begins.
  world.Seconds(0.2f);
  const size_t mark = world.LogMark();
  world.Seconds(4.0f);
  EXPECT_EQ(world.LinesSince(mark, STEP_LINE), 0);
  EXPECT_FALSE(Won());
  EXPECT_FALSE(door.controller->walkingIn());
  EXPECT_EQ(world.manager->gameState, GameState::LEVEL_FAILED);
}

// Resume always sets PLAYING; the walk-in carries on and still wins.
TEST_F(CaveDoor, PausingAndResumingDuringTheWalkInContinuesIt) {
  OpenWithKey();
  world.Seconds(0.3f);
  world.manager->PauseGame();
  for (int i = 0; i < 90; ++i) world.Frame();
  const float pausedX = world.heroObject->transform().position().x;
  world.manager->ResumeGame();
  // Resuming sets PLAYING, and within this one frame the walk-in puts LEVEL_WIN back.
  world.Frame();
  EXPECT_EQ(world.manager->gameState, GameState::LEVEL_WIN);
  EXPECT_EQ(world.heroObject->transform().position().x, pausedX) << "nothing moved while paused";
  world.Seconds(4.0f);
  EXPECT_TRUE(Won());
}

TEST_F(CaveDoor, AHeroExactlyOnTheEnterPointWins) {
  OpenWithKey();
  // Only the exact position can end this walk-in.
  door.enter->GetComponent<platform::BoxCollider>()->SetEnabled(false);
  // Without gravity or speed the hero stays exactly where it is placed, so the position test is
  // not missed by a small drift.
  world.body->SetGravityScale(0);
  world.body->SetVelocity({0, 0});
  platform::Vec3 at = world.heroObject->transform().position();
  // Only x is copied from the enter point; the hero keeps its own height.
  at.x = door.enter->transform().position().x;
  world.heroObject->transform().SetPosition(at);
  world.Seconds(0.2f);
  EXPECT_TRUE(Won());
}

TEST_F(CaveDoor, TheWalkInGoesTheWayTheDoorSays) {
  // A second door on the hero's other side: from x = -2.5 it is reached by walking left, and the
  // walk-in must go on to smaller x.
  LevelWorld::Door left = world.AddDoor(-5, false);
  world.hero->hasKey = true;
  world.Walk(40, false);
  ASSERT_EQ(world.manager->gameState, GameState::LEVEL_WIN);
  EXPECT_TRUE(left.enter->activeSelf());
  const float startX = world.heroObject->transform().position().x;
  world.Seconds(0.5f);
  EXPECT_LT(world.heroObject->transform().position().x, startX);
  world.Seconds(4.0f);
  EXPECT_TRUE(Won());
}

}  // namespace
