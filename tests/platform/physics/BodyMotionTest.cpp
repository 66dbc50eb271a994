/*
 * These tests step a small physics scene and check how bodies, transforms and colliders keep in
 * step with each other. Changes made by code, through a body or a transform, are followed by a
 * Steps call and then read back from the body, the transform or an overlap query. The expected
 * numbers rest on a step of 0.02 seconds. Gravity is set only in the tests that need a fall or a
 * resting contact.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/TileOutline.h"

namespace cavekey::testing {
namespace {

using platform::Body;
using platform::BodyType;
using platform::GameObject;
using platform::Physics;
using platform::Vec2;
using platform::Vec3;

TEST(BodyMotion, AForceActsOverOneStep) {
  PhysicsScene s;
  Body& hero = s.DynamicBox("Hero", {0, 0});
  ASSERT_FLOAT_EQ(hero.mass(), 1.0f);
  // One step of 0.02 s at mass 1 gives 400 * 0.02 / 1 = 8. The second step adds nothing, so the
  // force must be cleared after it has acted once.
  hero.AddForce({0, 400});
  s.Steps(1);
  EXPECT_NEAR(hero.velocity().y, 8.0f, 1e-4f);
  s.Steps(1);
  EXPECT_NEAR(hero.velocity().y, 8.0f, 1e-4f);

  hero.SetMass(2);
  // Twice the mass halves the gain: 400 * 0.02 / 2 = 4.
  hero.AddForce({400, 0});
  s.Steps(1);
  EXPECT_NEAR(hero.velocity().x, 4.0f, 1e-4f);
}

TEST(BodyMotion, FrozenAxesStayPut) {
  struct FreezeCase {
    int32_t flags;
    bool xMoves;
    bool yMoves;
    bool turns;
  };
  const FreezeCase cases[] = {
      {Body::FREEZE_X, false, true, true},        {Body::FREEZE_Y, true, false, true},
      {Body::FREEZE_ROTATION, true, true, false}, {Body::FREEZE_POSITION, false, false, true},
      {Body::FREEZE_ALL, false, false, false},
  };
  for (const FreezeCase& c : cases) {
    SCOPED_TRACE(c.flags);
    PhysicsScene s;
    s.world.SetGravity({0, -9.81f});
    Body& body = s.DynamicBox("Body", {1, 2});
    body.SetConstraints(c.flags);
    body.SetVelocity({3, -3});
    body.SetAngularVelocity(90);
    // Half a second: a free body moves 1.5 sideways, falls further than that and turns about 45
    // degrees, well past the limits of 0.5 and 5 below. A frozen axis has to stay within 0.01.
    s.Steps(25);
    const Vec3 p = body.transform().position();
    EXPECT_EQ(std::fabs(p.x - 1) > 0.5f, c.xMoves);
    EXPECT_EQ(std::fabs(p.y - 2) > 0.5f, c.yMoves);
    EXPECT_EQ(std::fabs(body.transform().rotation()) > 5, c.turns);
    if (!c.xMoves) {
      EXPECT_NEAR(p.x, 1, 0.01f);
    }
    if (!c.yMoves) {
      EXPECT_NEAR(p.y, 2, 0.01f);
    }
  }
}

// Frozen axes are held by joints to the body that also carries colliders without a body.
TEST(BodyMotion, FrozenBodiesStillTouchCollidersWithoutABody) {
  for (int32_t flags : {Body::FREEZE_X, Body::FREEZE_POSITION, Body::FREEZE_ALL}) {
    SCOPED_TRACE(flags);
    PhysicsScene s;
    Body& body = s.DynamicBox("Body", {0, 0});
    body.SetConstraints(flags);
    auto& log = body.gameObject().AddComponent<ContactLog>();
    // Steps once before the zone exists, so the joints are in place when its collider arrives.
    s.Steps(1);
    GameObject& zone = s.Box("Zone", {5, 0});
    zone.GetComponent<platform::BoxCollider>()->SetTrigger(true);
    s.Steps(1);
    zone.transform().SetPosition(Vec3{0.2f, 0, 0});
    s.Steps(2);
    // A joint may switch off contact between the two bodies it links, which here would hide the
    // zone. The count is exactly one after two steps inside, so staying in the zone isn't a new
    // entry.
    EXPECT_EQ(log.triggerEnter, 1);
  }
}

TEST(BodyMotion, CodeMovingTheTransformTeleportsTheBody) {
  PhysicsScene s;
  Body& body = s.DynamicBox("Body", {0, 0});
  s.Steps(1);
  body.transform().SetPosition(Vec3{10, 5, 3});
  s.Steps(1);
  EXPECT_FLOAT_EQ(body.position().x, 10);
  // The simulation has no depth, so writing its position back must leave z alone.
  EXPECT_FLOAT_EQ(body.transform().position().z, 3);
  // The query looks at the shapes, which shows that the collider has moved along with the
  // transform.
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {10, 5}, 0.1f).size(), 1u);
}

TEST(BodyMotion, ABodyUnderAMovingParentFollowsIt) {
  PhysicsScene s;
  s.world.SetGravity({0, -9.81f});
  GameObject& platform = s.Box("Platform", {0, 0}, {4, 0.5f});
  Body& hero = s.DynamicBox("Hero", {0, 0.75f});
  s.Steps(10);
  hero.transform().SetParent(&platform.transform(), true);
  // Read after the change of parent, so only the platform's movement is measured.
  const float startX = hero.transform().position().x;
  for (int i = 0; i < 50; ++i) {
    platform.transform().Translate(Vec3{0.02f, 0, 0});
    s.Steps(1);
  }
  // 50 moves of 0.02 make 1. The body has to arrive at the same place as its transform, or the
  // next step would pull the two apart.
  EXPECT_NEAR(hero.transform().position().x - startX, 1.0f, 0.05f);
  EXPECT_NEAR(hero.position().x, hero.transform().position().x, 1e-3f);
  EXPECT_NEAR(hero.transform().position().y, 0.75f, 0.05f);
}

TEST(BodyMotion, AChildColliderMovesWithItsObject) {
  PhysicsScene s;
  GameObject& enemy = s.Object("Enemy");
  enemy.AddComponent<Body>().SetBodyType(BodyType::KINEMATIC);
  // The weapon has no body of its own and moves with the one on its parent.
  GameObject& weapon = s.Box("Weapon", {1, 0}, {0.5f, 0.5f}, &enemy);
  s.Steps(1);
  ASSERT_EQ(Physics::OverlapCircleAll(s.scene(), {1, 0}, 0.1f).size(), 1u);
  weapon.transform().SetLocalPosition({-1, 0, 0});
  s.Steps(1);
  EXPECT_TRUE(Physics::OverlapCircleAll(s.scene(), {1, 0}, 0.1f).empty());
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {-1, 0}, 0.1f).size(), 1u);
  weapon.transform().SetLocalScale({4, 4, 1});
  enemy.transform().SetLocalRotation(180);
  s.Steps(1);
  // The half turn brings the weapon from -1 back to 1, and the scale makes it 2 wide, reaching
  // from 0 to 2. At its old width it would end at 1.25 and the circle at 1.9 would miss it.
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {1.9f, 0}, 0.05f).size(), 1u);
}

TEST(BodyMotion, AStaticColliderMovedByCodeMovesItsShape) {
  PhysicsScene s;
  GameObject& wall = s.Box("Wall", {0, 0});
  s.Steps(1);
  wall.transform().SetPosition(Vec3{3, 0, 0});
  s.Steps(1);
  // The old place is checked as well, since a copy left behind would still block things there.
  EXPECT_TRUE(Physics::OverlapCircleAll(s.scene(), {0, 0}, 0.1f).empty());
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {3, 0}, 0.1f).size(), 1u);
}

TEST(BodyMotion, KinematicMovePositionArrivesInOneStepAndCarriesNoVelocity) {
  PhysicsScene s;
  Body& platform = s.DynamicBox("Platform", {0, 0});
  platform.SetKinematic(true);
  // The target is reached within the step at any distance: 20 would need about 1000 units a
  // second, so no speed limit may cut it short. The velocity needed for the move must not remain
  // afterwards.
  platform.MovePosition({0.5f, 0});
  s.Steps(1);
  EXPECT_NEAR(platform.transform().position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(platform.velocity().x, 0, 1e-6f);
  platform.MovePosition({20, 0});
  s.Steps(1);
  EXPECT_NEAR(platform.transform().position().x, 20, 1e-4f);
}

TEST(BodyMotion, SwitchingToStaticStopsAFall) {
  PhysicsScene s;
  s.world.SetGravity({0, -9.81f});
  Body& crate = s.DynamicBox("Crate", {0, 10});
  s.Steps(10);
  crate.SetBodyType(BodyType::STATIC);
  const float y = crate.transform().position().y;
  s.Steps(10);
  EXPECT_FLOAT_EQ(crate.transform().position().y, y);
  EXPECT_EQ(crate.velocity(), Vec2(0, 0));
  // Turning kinematic off makes the static body dynamic again. It starts from rest and falls about
  // 0.2 in ten steps.
  crate.SetKinematic(false);
  s.Steps(10);
  EXPECT_LT(crate.transform().position().y, y - 0.1f);
}

TEST(BodyMotion, InterpolationSpansTheLastStep) {
  PhysicsScene s;
  Body& arrow = s.DynamicBox("Arrow", {0, 0});
  arrow.SetVelocity({10, 0});
  s.Steps(2);
  // At 10 units a second each step covers 0.2, so the last step runs from 0.2 to 0.4. The factor
  // blends between these two: 0 is its start, 1 its end and 0.5 gives 0.3.
  EXPECT_NEAR(arrow.InterpolatedPosition(0).x, 0.2f, 1e-4f);
  EXPECT_NEAR(arrow.InterpolatedPosition(1).x, 0.4f, 1e-4f);
  EXPECT_NEAR(arrow.InterpolatedPosition(0.5f).x, 0.3f, 1e-4f);
}

TEST(BodyMotion, ACapsuleHeroRestsOnTileGroundAndSlidesOverSeams) {
  PhysicsScene s;
  s.world.SetGravity({0, -9.81f});
  // Two full rows of 20 tiles, from x -10 to 10 with the surface at height 0. The capsule is 1
  // high, so its centre rests at 0.5.
  std::vector<bool> solid(20 * 2, true);
  Physics::AddGroundChains(s.scene(), platform::TileOutline::Build(solid, 20, 2, 1, {-10, 0}), 0);
  GameObject& hero = s.Object("Hero");
  hero.transform().SetPosition(Vec2{-8, 1});
  hero.AddComponent<platform::CapsuleCollider>().SetSize({0.5f, 1});
  Body& body = hero.AddComponent<Body>();
  // Keeps the capsule upright; otherwise it could tip over while it slides.
  body.SetConstraints(Body::FREEZE_ROTATION);
  s.Steps(50);
  EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.02f);
  for (int i = 0; i < 100; ++i) {
    // Only the sideways speed is renewed. Keeping y leaves gravity and contact in charge of the
    // height.
    body.SetVelocity({5, body.velocity().y});
    s.Steps(1);
  }
  // 100 steps at speed 5 cover 10 units, from -8 to about 2. Catching on a tile border would leave
  // it short, and a bump would show in the height below.
  EXPECT_GT(hero.transform().position().x, 1.5f);
  EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace cavekey::testing
