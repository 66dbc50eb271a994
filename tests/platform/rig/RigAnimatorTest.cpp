/*
 * Checks how the animator plays states, lays short actions over them and ends in death. A state
 * such as walking runs on its own clock. An attack, hit or flash is added on top and runs out by
 * itself, leaving the state in place. Tests set something off, let the scene run a number of
 * frames, then read the clocks, the pose or the bones. The last tests sample the clips directly
 * for sudden jumps and measure how the stride follows the figure's real speed.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "platform/rig/RigClips.h"
#include "platform/rig/RigView.h"

namespace platform::rigtest {
namespace {

class RigAnimatorTest : public RigFixture {};

// Game code can therefore ask for the same state repeatedly without freezing the clip at its
// start. Thirty frames are half a second, hence the bound of 0.4.
TEST_F(RigAnimatorTest, SameStateKeepsPlayingAndAnotherRestarts) {
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  a.SetState(static_cast<int>(AnimationState::WALK));
  test.Frames(30);
  const float walked = a.stateTime();
  EXPECT_GT(walked, 0.4f);
  a.SetState(static_cast<int>(AnimationState::WALK));
  test.Frames(1);
  EXPECT_GT(a.stateTime(), walked);
  a.SetState(static_cast<int>(AnimationState::RUN));
  EXPECT_EQ(a.state(), AnimationState::RUN);
  // Read without running a frame, so SetState itself must reset the clock.
  EXPECT_EQ(a.stateTime(), 0.0f);
}

// Reads the rotation from the bone's transform and not from the pose, so it also shows that poses
// reach the scene.
TEST_F(RigAnimatorTest, LoopingStatesMoveTheBonesOverTime) {
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  Transform& leg = rig(figure).View(0)->Bone(RigBone::FRONT_UPPER_LEG)->transform();
  for (AnimationState state : {AnimationState::WALK, AnimationState::RUN, AnimationState::DANCE}) {
    a.SetState(state);
    test.Frames(12);
    const float before = leg.localRotation();
    test.Frames(8);
    EXPECT_NE(leg.localRotation(), before) << static_cast<int>(state);
  }
}

// The overload taking a number has to check its range, since any integer can be passed. The state
// stays at the idle a new figure starts in.
TEST_F(RigAnimatorTest, UnknownStateNumberIsLoggedAndIgnored) {
  GameObject& figure = Figure("hero");
  anim(figure).SetState(7);
  EXPECT_EQ(anim(figure).state(), AnimationState::IDLE);
  EXPECT_TRUE(test.log().Contains("RigAnimator: \"Figure\" has no animation state 7"));
}

struct AttackCase {
  const char* label;
  WeaponType weapon;
  RigAnimator::Action expected;
};

// Joins the figure fixture with a parameter, giving one test per weapon type.
class RigAttackTest : public RigFixture, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(RigAttackTest, AttackPicksTheAnimationOfTheWeaponTypeAndReturnsToTheLoop) {
  GameObject& figure = Figure("hero");
  rig(figure).SetWeaponType(GetParam().weapon);
  anim(figure).SetState(AnimationState::WALK);
  anim(figure).Attack();
  // The action is chosen from the weapon type within the call, before any frame runs. One second
  // later it must be over, with the walk still the current state.
  EXPECT_EQ(anim(figure).action(), GetParam().expected);
  test.Frames(60);
  EXPECT_EQ(anim(figure).action(), RigAnimator::Action::NONE);
  EXPECT_EQ(anim(figure).state(), AnimationState::WALK);
}

INSTANTIATE_TEST_SUITE_P(Weapons, RigAttackTest,
                         ::testing::Values(AttackCase{"melee1h", WeaponType::Melee1H, RigAnimator::Action::SLASH},
                                           AttackCase{"melee2h", WeaponType::Melee2H, RigAnimator::Action::SLASH},
                                           AttackCase{"paired", WeaponType::Paired, RigAnimator::Action::SLASH},
                                           AttackCase{"bow", WeaponType::Bow, RigAnimator::Action::BOW_SHOT},
                                           AttackCase{"crossbow", WeaponType::Crossbow, RigAnimator::Action::BOW_SHOT}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

// The hit has its own clock, so the run goes on counting underneath and needs no restart
// afterwards.
TEST_F(RigAnimatorTest, HitLaysAFlinchOverTheStateAndEnds) {
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  a.SetState(AnimationState::RUN);
  test.Frames(10);
  const float runTime = a.stateTime();
  a.Hit();
  test.Frames(3);
  EXPECT_TRUE(a.hitPlaying());
  EXPECT_EQ(a.state(), AnimationState::RUN);
  EXPECT_GT(a.stateTime(), runTime);
  // The flinch turns the torso beyond what the run alone does.
  const RigPose flinching = a.CurrentPose();
  EXPECT_GT(flinching[RigBone::TORSO].rotation, -9.0f);
  test.Frames(30);
  EXPECT_FALSE(a.hitPlaying());
  EXPECT_EQ(a.state(), AnimationState::RUN);
}

// Unlike a hit, a flash changes only the pose's tint value. The torso may still differ by up to a
// degree, because the idle state goes on moving it.
TEST_F(RigAnimatorTest, AFlashTintsWithoutMovingAndFades) {
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  test.Frames(5);
  const RigPose before = a.CurrentPose();
  a.Flash();
  test.Frames(2);
  const RigPose flashing = a.CurrentPose();
  EXPECT_GT(flashing.flash, 0.5f);
  EXPECT_FALSE(a.hitPlaying());
  EXPECT_NEAR(flashing[RigBone::TORSO].rotation, before[RigBone::TORSO].rotation, 1.0f) << "no flinch";
  test.Frames(20);
  // Compared with exactly zero: after 22 frames no trace of the tint may remain.
  EXPECT_EQ(a.CurrentPose().flash, 0);
}

TEST_F(RigAnimatorTest, DeathStaysWhateverComesAfter) {
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  a.Die();
  test.Frames(120);
  // Two seconds are enough for the fall to finish, leaving the hips turned by about 88 degrees.
  const RigPose lying = a.CurrentPose();
  EXPECT_NEAR(lying[RigBone::HIPS].rotation, 88.0f, 0.5f);
  // Once dead, the animator ignores new states and attacks, and a second death must not disturb
  // the lying pose.
  a.SetState(AnimationState::WALK);
  a.Attack();
  a.Die();
  test.Frames(30);
  EXPECT_TRUE(a.dead());
  EXPECT_EQ(a.state(), AnimationState::DEATH);
  EXPECT_EQ(a.action(), RigAnimator::Action::NONE);
  EXPECT_NEAR(a.CurrentPose()[RigBone::HIPS].rotation, 88.0f, 0.5f);
}

// Frames still run while paused, but every clock must stand still. The attack and the hit start
// just before the pause with no frame between, so their times must be exactly 0.
TEST_F(RigAnimatorTest, NothingAdvancesUnderTimeScaleZero) {
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  a.SetState(AnimationState::WALK);
  test.Frames(5);
  a.Attack();
  a.Hit();
  test.scene().SetTimeScale(0);
  const float stateTime = a.stateTime();
  Transform& arm = rig(figure).View(0)->Bone(RigBone::FRONT_UPPER_ARM)->transform();
  const float armAngle = arm.localRotation();
  test.Frames(30);
  EXPECT_EQ(a.stateTime(), stateTime);
  EXPECT_EQ(a.actionTime(), 0.0f);
  EXPECT_EQ(a.hitTime(), 0.0f);
  EXPECT_EQ(arm.localRotation(), armAngle);
}

TEST_F(RigAnimatorTest, ClipsAreContinuousThroughEveryKey) {
  // Smooth motion: no bone jumps between 60 Hz frames (attacks are quick, so they may
  // turn further per frame than the loops).
  const AnimationState states[] = {AnimationState::IDLE,    AnimationState::READY,        AnimationState::WALK,
                                   AnimationState::RUN,     AnimationState::JUMP,         AnimationState::CLIMB,
                                   AnimationState::DEATH,   AnimationState::SHIELD_BLOCK, AnimationState::WEAPON_BLOCK,
                                   AnimationState::EVASION, AnimationState::DANCE};
  auto check = [](const RigClip& clip, const char* what, float degreesPerFrame = 14) {
    // Each track is judged alone. Rotations are limited in degrees per frame, and the other
    // channels to 0.05 per frame. A failed assertion leaves only this lambda, so the remaining
    // clips are still checked.
    for (const RigTrack& track : clip.tracks) {
      const float limit = track.channel == RigChannel::ROTATION ? degreesPerFrame : 0.05f;
      // Sampling runs to twice the duration, so it also crosses the point where a loop wraps round
      // or a finished clip holds its end.
      for (float t = 0; t < clip.duration * 2; t += 1.0f / 60) {
        const float step = std::abs(clip.Sample(track, t + 1.0f / 60) - clip.Sample(track, t));
        ASSERT_LT(step, limit) << what << " bone " << static_cast<int>(track.bone) << " at " << t;
      }
    }
  };
  for (AnimationState state : states) check(RigClips::ForState(state), "state");
  check(RigClips::Slash(), "slash", 30);
  check(RigClips::BowShot(), "bow shot", 30);
  check(RigClips::Flinch(), "flinch");
}

// The expected rate is seconds of state time per second of scene time: 1 is the clip's own speed,
// 0.5 is half of it.
struct StrideCase {
  const char* label;
  AnimationState state;
  float strideSpeed;  // 0: off
  float groundSpeed;  // units per second the figure moves
  float expectedRate;
  float walkStrideSpeed = 0;  // 0: off
};

class RigStrideTest : public RigFixture, public ::testing::WithParamInterface<StrideCase> {};

// The animator is never told a speed; it has to work it out from the positions the figure is moved
// to.
TEST_P(RigStrideTest, RunCadenceFollowsHowFastTheFigureMoves) {
  const StrideCase& c = GetParam();
  GameObject& figure = Figure("hero");
  RigAnimator& a = anim(figure);
  a.runStrideSpeed = c.strideSpeed;
  a.walkStrideSpeed = c.walkStrideSpeed;
  a.SetState(c.state);
  float x = 0;
  // Moves the figure by one frame's share before each frame. The position is kept between calls,
  // so the second call continues without a jump that would spoil the measured speed.
  auto move = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      x += c.groundSpeed / 60;
      figure.transform().SetPosition({x, 0, 0});
      test.Frames(1);
    }
  };
  // Let the measured speed settle, then time half a second.
  move(60);
  const float before = a.stateTime();
  move(30);
  // Thirty frames last 0.5 s, so dividing the gain in state time by that gives the rate.
  EXPECT_NEAR((a.stateTime() - before) / 0.5f, c.expectedRate, 0.03f);
}

// The rate is ground speed over stride speed within limits: 4 / 8 gives 0.5, 1 / 8 is raised to
// 0.4, and 20 / 8 is cut to 1.3. A stride of 0 turns scaling off and the clip plays at rate 1.
// Walk and run have separate strides, so walking with only the run's set stays at 1, while its own
// stride gives 0.7 / 1.4 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigStrideTest,
    ::testing::Values(StrideCase{"FullSpeed", AnimationState::RUN, 8, 8, 1},
                      StrideCase{"HalfSpeed", AnimationState::RUN, 8, 4, 0.5f},
                      StrideCase{"CreepIsNotSlowMotion", AnimationState::RUN, 8, 1, 0.4f},
                      StrideCase{"FasterThanDrawnIsCapped", AnimationState::RUN, 8, 20, 1.3f},
                      StrideCase{"OffPlaysAtItsOwnRate", AnimationState::RUN, 0, 2, 1},
                      StrideCase{"RunStrideLeavesWalkAlone", AnimationState::WALK, 8, 2, 1},
                      StrideCase{"WalkFollowsItsOwnStride", AnimationState::WALK, 0, 0.7f, 0.5f, 1.4f}),
    [](const ::testing::TestParamInfo<StrideCase>& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace platform::rigtest
