#include <gtest/gtest.h>

#include "SceneDrawSupport.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/BodyInterpolation.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

TEST(DrawBodyInterpolation, DrawsBodiesAndTheirChildrenBetweenSteps) {
  cavekey::testing::TestScene ts;
  Physics::Install(ts.scene());
  GameObject& crate = ts.Object("Crate");
  GameObject& lid = ts.Object("Lid", &crate);
  GameObject& wall = ts.Object("Wall");
  Body& body = crate.AddComponent<Body>();
  body.SetGravityScale(0);
  body.SetVelocity({10, 0});
  // 4 frames of 1/60 s hold 3 steps of 0.02 s and leave a third of a step over.
  ts.Frames(4);
  const float alpha = ts.scene().time().physicsAlpha;
  ASSERT_GT(alpha, 0.1f);
  ASSERT_LT(alpha, 0.9f);

  const BodyInterpolation interpolation;
  const DrawShift shift = interpolation.ShiftOf(crate, alpha);
  // Drawn part of the way from the previous step's pose to the last one.
  EXPECT_NEAR(shift.offset.x, -(1 - alpha) * 10 * 0.02f, 1e-4);
  EXPECT_NEAR(shift.offset.y, 0, 1e-5);
  const DrawShift childShift = interpolation.ShiftOf(lid, alpha);
  EXPECT_NEAR(childShift.offset.x, shift.offset.x, 1e-6);
  EXPECT_TRUE(interpolation.ShiftOf(wall, alpha).IsIdentity());
  // At the last step itself nothing is shifted.
  EXPECT_NEAR(interpolation.ShiftOf(crate, 1).offset.x, 0, 1e-6);
}

TEST(DrawBodyInterpolation, TheDrawPassUsesItInScenesWithPhysics) {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  Physics::Install(ts.scene());
  ts.Object("Camera").AddComponent<Camera>().orthographicSize = 1;
  GameObject& crate = ts.Object("Crate");
  crate.AddComponent<SpriteRenderer>().SetSprite(&squares["red"]);
  Body& body = crate.AddComponent<Body>();
  body.SetGravityScale(0);
  body.SetVelocity({10, 0});
  ts.Frames(4);

  drawtest::RecordingDevice device;
  DrawPass pass(device);
  pass.Draw(ts.scene());
  ASSERT_EQ(device.calls.size(), 2u);
  const float alpha = ts.scene().time().physicsAlpha;
  const float drawnX = crate.transform().position().x - (1 - alpha) * 10 * 0.02f;
  // 50 pixels a unit around the screen's centre at x = 100; the sprite's left edge.
  EXPECT_NEAR(device.calls[1].quad.corners[0].x, 100 + (drawnX - 0.5f) * 50, 1e-2);
}

}  // namespace
}  // namespace platform
