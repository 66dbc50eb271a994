/*
 * Plays a SpriteAnimation in a test scene, stepping 60 game frames per second, and checks which
 * sprite the renderer shows or where the transform ends. The fixture leaves the animation disabled
 * on a live object, so a test sets its fields first and then calls SetEnabled(true), which starts
 * playing from the beginning.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "SceneDrawSupport.h"
#include "platform/render/SpriteAnimation.h"
#include "support/TestScene.h"

namespace platform {
namespace {

class SpriteAnimationTest : public testing::Test {
 protected:
  // Built the way a loader does it: fields first, then the object goes live, with the
  // animation disabled as level data has it.
  SpriteAnimationTest() {
    renderer.SetSprite(&squares["red"]);
    anim.frames = {&squares["frame0"], &squares["frame1"], &squares["frame2"]};
    anim.framesPerSecond = 10;
    anim.SetEnabled(false);
    object.SetActive(true);
  }
  // Returns its argument so that it can run inside the initialiser of object, before the two
  // components are added.
  static GameObject& Inactive(GameObject& o) {
    o.SetActive(false);
    return o;
  }
  std::string Shown() const { return renderer.sprite() ? renderer.sprite()->name : "none"; }

  // Members are initialised in this order: object must be bound before the components added to it,
  // and squares comes first so that its sprites outlive the scene pointing at them.
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  GameObject& object = Inactive(ts.Object("Chest"));
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  SpriteAnimation& anim = object.AddComponent<SpriteAnimation>();
};

struct FrameCase {
  const char* label;
  bool loop;
  int framesPlayed;  // at 60 frames/s
  const char* shown;
};

class SpriteAnimationFrames : public SpriteAnimationTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(SpriteAnimationFrames, ShowsTheFrameForTheTimePlayed) {
  const FrameCase& c = GetParam();
  anim.loop = c.loop;
  anim.SetEnabled(true);
  // The picture is framesPlayed / 6, held at the last one or wrapped when looping: 600 stays on
  // frame2, while 609 / 6 = 101 and 101 % 3 = 2 gives frame2 by wrapping.
  ts.Frames(c.framesPlayed);
  EXPECT_EQ(Shown(), c.shown);
}

// At 10 frames per second each picture holds for 6 game frames.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteAnimationFrames,
    testing::Values(FrameCase{"start", false, 0, "frame0"}, FrameCase{"just before the second", false, 5, "frame0"},
                    FrameCase{"second", false, 6, "frame1"}, FrameCase{"third", false, 12, "frame2"},
                    FrameCase{"once stays on the last", false, 600, "frame2"},
                    FrameCase{"loop wraps", true, 21, "frame0"}, FrameCase{"loop keeps going", true, 609, "frame2"}),
    test::LabelName<FrameCase>);

TEST_F(SpriteAnimationTest, WaitsWhileDisabledAndRestartsOnEnable) {
  ts.Frames(30);
  EXPECT_EQ(Shown(), "red");

  anim.SetEnabled(true);
  // 14 / 6 = 2 shows the last picture, but the play finishes only once that has had its full time,
  // at 3 * 6 = 18 frames.
  ts.Frames(14);
  EXPECT_EQ(Shown(), "frame2");
  EXPECT_FALSE(anim.finished());
  ts.Frames(4);
  EXPECT_TRUE(anim.finished());

  anim.SetEnabled(false);
  ts.Frames(10);
  EXPECT_EQ(Shown(), "frame2");
  anim.SetEnabled(true);
  // Enabling shows the first picture at once, with no frame stepped.
  EXPECT_EQ(Shown(), "frame0");
  EXPECT_FALSE(anim.finished());

  // Deactivating the object counts as disabling too.
  ts.Frames(8);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(Shown(), "frame0");
}

TEST_F(SpriteAnimationTest, MotionEndsOnItsFinalPoseAndScalePopsBack) {
  object.transform().SetLocalPosition({1, 1, 0});
  anim.frames.clear();
  anim.rotateBy = -45;
  anim.offsetBy = {0, 0.5f};
  anim.scalePulse = 0.25f;
  anim.motionDuration = 0.5f;
  anim.SetEnabled(true);

  // Half of the 0.5 s motion, where the scale pulse is near its peak of 1.25.
  ts.Frames(15);
  EXPECT_GT(object.transform().localScale().x, 1.2f);
  EXPECT_LT(object.transform().localRotation(), 0);

  ts.Frames(60);
  EXPECT_FLOAT_EQ(object.transform().localRotation(), -45);
  EXPECT_EQ(object.transform().localPosition(), (Vec3{1, 1.5f, 0}));
  EXPECT_NEAR(object.transform().localScale().x, 1, 1e-5);
  EXPECT_EQ(Shown(), "red");

  // Playing again starts from the first play's rest pose, not on top of the last.
  anim.SetEnabled(false);
  anim.SetEnabled(true);
  ts.Frames(60);
  EXPECT_FLOAT_EQ(object.transform().localRotation(), -45);
}

}  // namespace
}  // namespace platform
