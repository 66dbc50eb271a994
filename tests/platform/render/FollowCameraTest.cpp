#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "support/TestScene.h"

namespace platform {
namespace {

// A 16:9 camera (half view 8.89 x 5 units) following a hero that starts at the origin.
class FollowCameraTest : public testing::Test {
 protected:
  FollowCameraTest() {
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    follow.SetFollowTarget(hero.transform());
  }
  Vec3 At() const { return cameraObject.transform().position(); }

  cavekey::testing::TestScene ts;
  GameObject& hero = ts.Object("Hero");
  GameObject& cameraObject = ts.Object("Camera");
  FollowCamera& follow = cameraObject.AddComponent<FollowCamera>();
  const float halfWidth = 5 * 16.0f / 9;
};

TEST_F(FollowCameraTest, SnapsOntoANewTargetThenEasesAfterIt) {
  hero.transform().SetPosition({4, 2, 0});
  ts.Frames(1);
  EXPECT_EQ(At(), (Vec3{4, 2, -10}));

  hero.transform().SetPosition({14, 2, 0});
  ts.Frames(3);
  const float early = At().x;
  EXPECT_GT(early, 4);
  EXPECT_LT(early, 13.5f);
  float last = early;
  for (int i = 0; i < 120; ++i) {
    ts.Frames(1);
    // Critically damped: never past the target, never back.
    EXPECT_GE(At().x, last);
    EXPECT_LE(At().x, 13.5f + 1e-4f);
    last = At().x;
  }
  // Rests with the hero on the dead zone's edge.
  EXPECT_NEAR(At().x, 14 - follow.deadZone.x, 1e-3);
  EXPECT_FLOAT_EQ(At().z, -10);

  GameObject& other = ts.Object("Other");
  other.transform().SetPosition({-30, 7, 0});
  follow.SetFollowTarget(other.transform());
  ts.Frames(1);
  EXPECT_EQ(At(), (Vec3{-30, 7, -10}));
}

TEST_F(FollowCameraTest, SmallMovesInsideTheDeadZoneLeaveTheCameraStill) {
  ts.Frames(1);
  hero.transform().SetPosition({follow.deadZone.x * 0.8f, -follow.deadZone.y * 0.8f, 0});
  ts.Frames(30);
  EXPECT_EQ(At(), (Vec3{0, 0, -10}));
}

TEST_F(FollowCameraTest, ViewStaysInsideTheLevelBounds) {
  follow.levelBounds = {-20, -10, 60, 30};
  hero.transform().SetPosition({-100, 0, 0});
  ts.Frames(1);
  EXPECT_NEAR(At().x, -20 + halfWidth, 1e-4);
  EXPECT_NEAR(At().y, 0, 1e-4);

  hero.transform().SetPosition({100, 50, 0});
  for (int i = 0; i < 300; ++i) {
    ts.Frames(1);
    ASSERT_GE(At().x, -20 + halfWidth - 1e-4f);
    ASSERT_LE(At().x, 40 - halfWidth + 1e-4f);
    ASSERT_GE(At().y, -10 + 5 - 1e-4f);
    ASSERT_LE(At().y, 20 - 5 + 1e-4f);
  }
  EXPECT_NEAR(At().x, 40 - halfWidth, 1e-3);
  EXPECT_NEAR(At().y, 15, 1e-3);

  // A level narrower than the view is centred.
  follow.levelBounds = {0, 0, 6, 30};
  ts.Frames(1);
  EXPECT_NEAR(At().x, 3, 1e-4);
}

// At the level's ends the bounds yield just enough that the hero keeps its margin from
// the view's edge; in between, the bounds rule as before.
TEST_F(FollowCameraTest, KeepsTheTargetAMarginInsideTheViewAtTheLevelsEnds) {
  follow.levelBounds = {0, -10, 60, 30};
  follow.edgeMargin = 2.5f;
  for (const float x : {0.3f, 59.7f, 30.0f, 1.0f}) {
    hero.transform().SetPosition({x, 0, 0});
    ts.Frames(200);
    const float left = At().x - halfWidth;
    const float right = At().x + halfWidth;
    EXPECT_GE(x - left, 2.5f - 1e-3f) << x;
    EXPECT_GE(right - x, 2.5f - 1e-3f) << x;
    EXPECT_GE(left, std::min(0.0f, x - 2.5f) - 1e-3f) << "no further out than the margin needs, " << x;
    EXPECT_LE(right, std::max(60.0f, x + 2.5f) + 1e-3f) << x;
  }
  // A view narrower than two margins keeps the target in its middle.
  follow.edgeMargin = 100;
  hero.transform().SetPosition({20, 0, 0});
  ts.Frames(1);
  EXPECT_NEAR(At().x, 20, 1e-4);
}

// A fast fall outruns the easing; the margin keeps the ground in sight below the hero,
// until the fall leaves the level's bounds (a pit), where the bounds rule.
TEST_F(FollowCameraTest, AFastFallKeepsItsMarginAboveTheBottomEdgeInsideTheBounds) {
  follow.levelBounds = {-50, -20, 100, 60};
  follow.bottomMargin = 2;
  ts.Frames(1);
  float lowestGap = 100;
  for (int i = 1; i <= 90; ++i) {
    hero.transform().SetPosition({0, -0.3f * i, 0});
    ts.Frames(1);
    const float y = hero.transform().position().y;
    const float bottom = At().y - 5;
    if (y > -20 + 2) {
      EXPECT_GE(y - bottom, 2 - 1e-3f) << "frame " << i;
    }
    ASSERT_GE(bottom, -20 - 1e-3f) << "frame " << i;
    lowestGap = std::min(lowestGap, y - bottom);
  }
  EXPECT_LT(lowestGap, 0) << "the hero left the view through the bottom of the level";

  // Off, the same fall runs the hero to the view's edge.
  follow.bottomMargin = 0;
  hero.transform().SetPosition({0, 0, 0});
  ts.Frames(200);
  float gapWithout = 100;
  for (int i = 1; i <= 40; ++i) {
    hero.transform().SetPosition({0, -0.3f * i, 0});
    ts.Frames(1);
    gapWithout = std::min(gapWithout, hero.transform().position().y - (At().y - 5));
  }
  EXPECT_LT(gapWithout, 2);
}

TEST_F(FollowCameraTest, LooksAheadOfAMovingTargetAndStopsWhenPaused) {
  follow.lookAhead = 2;
  follow.deadZone = {0, 0};
  ts.Frames(1);
  for (int i = 1; i <= 240; ++i) {
    hero.transform().SetPosition({i * 0.1f, 0, 0});
    ts.Frames(1);
  }
  EXPECT_GT(At().x, hero.transform().position().x + 0.5f);

  ts.scene().SetTimeScale(0);
  const Vec3 before = At();
  hero.transform().SetPosition({0, 0, 0});
  ts.Frames(10);
  EXPECT_EQ(At(), before);
}

TEST_F(FollowCameraTest, DoesNothingWithoutATarget) {
  follow.target.Reset();
  cameraObject.transform().SetPosition({1, 2, -10});
  ts.Frames(5);
  EXPECT_EQ(At(), (Vec3{1, 2, -10}));
}

// A hero falling at a steady 15 units/s (its body's velocity, no gravity): the view eases
// down to show the 0.6 s (9 units) of fall ahead of its feet, never jumping in one frame,
// keeps the hero under the top edge, and stops just under the first ground below when
// that is nearer.
TEST(FollowCameraFalling, LooksAheadOfAFallToTheGroundBelowWithoutJumps) {
  struct Case {
    const char* what;
    bool ground;  // solid ground with its top at y 30, else nothing below
    int frames;
    float bottom;  // where the view's bottom edge ends up: under the hero, or (ground) at
  };
  const Case cases[] = {
      {"nothing below: as far as the fall goes, the hero kept in view", false, 30, 10 - 1.6f},
      {"ground 7 under the feet: to just under it", true, 49, 30 - 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cavekey::testing::TestScene ts;
    Physics::Install(ts.scene());
    if (c.ground) {
      GameObject& ground = ts.Object("Ground");
      ground.transform().SetPosition({0, 29.5f});
      ground.AddComponent<BoxCollider>().SetSize({10, 1});
    }
    GameObject& hero = ts.Object("Hero");
    hero.transform().SetPosition({0, 50, 0});
    Body& body = hero.AddComponent<Body>();
    body.SetGravityScale(0);
    GameObject& cameraObject = ts.Object("Camera");
    cameraObject.transform().SetPosition({0, 50, -10});
    cameraObject.AddComponent<Camera>();
    FollowCamera& follow = cameraObject.AddComponent<FollowCamera>();
    follow.fallLookTime = 0.6f;
    follow.targetFootDrop = 0.75f;
    follow.fallHeadroom = 1.6f;
    follow.SetFollowTarget(hero.transform());
    ts.Frames(1);
    body.SetVelocity({0, -15});
    float last = cameraObject.transform().position().y;
    for (int i = 0; i < c.frames; ++i) {
      ts.Frames(1);
      const float y = cameraObject.transform().position().y;
      EXPECT_GT(y - last, -(15 + 25) / 60.0f - 0.02f) << "eased, frame " << i;
      EXPECT_GE(y + 5, hero.transform().position().y + 1.6f - 1e-3f) << "the hero in view, frame " << i;
      last = y;
    }
    const float bottom = cameraObject.transform().position().y - 5;
    if (c.ground) {
      EXPECT_NEAR(bottom, c.bottom, 0.05f);
    } else {
      EXPECT_NEAR(hero.transform().position().y - bottom, c.bottom, 0.05f);
    }
  }
}

}  // namespace
}  // namespace platform
