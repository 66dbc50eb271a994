/*
 * Checks what the physics queries find, and that they agree with layers, triggers, disabled
 * colliders and the state of the last step. Overlap and ray queries here run without any step
 * first, so they must see colliders as soon as these are added or changed. IsTouching is
 * different: it changes only when a step has run. The last tests cover polygon shapes, copied
 * objects and a world that is installed after its colliders.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PolygonCollider.h"

namespace cavekey::testing {
namespace {

using platform::Body;
using platform::BoxCollider;
using platform::Collider;
using platform::GameObject;
using platform::Physics;
using platform::Vec2;

// Sorts the names, so the tests do not depend on the order in which a query returns colliders.
// Duplicates are kept, so a collider reported twice makes a comparison fail.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
  std::vector<std::string> names;
  for (const Collider* c : found) names.push_back(c->gameObject().name);
  std::sort(names.begin(), names.end());
  return names;
}

// The circle has radius 0.2 around the origin. Hero covers y from 0 to 1 and Ground from -1 to 0,
// so both meet at its centre, and Zone covers it as well. Far starts at x = 9.5 and is out of
// reach.
TEST(PhysicsQueries, OverlapCircleAllFiltersByLayerAndIncludesTriggersAndTheCaller) {
  PhysicsScene s;
  GameObject& hero = s.Box("Hero", {0, 0.5f});
  hero.layer = 8;
  hero.AddComponent<Body>();
  s.Box("Ground", {0, -0.5f}).layer = 3;
  GameObject& zone = s.Box("Zone", {0.3f, 0});
  zone.layer = 3;
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  s.Box("Far", {10, 0}).layer = 3;
  GameObject& off = s.Box("Switched", {0, 0});
  off.layer = 3;
  // This box lies right over the circle and its layer matches, so only the disabled collider keeps
  // it out of the results.
  off.GetComponent<BoxCollider>()->SetEnabled(false);

  struct MaskCase {
    // One bit for each layer: layer 3 is 1u << 3. A layer with no objects, such as 4, gives an
    // empty result.
    uint32_t mask;
    std::vector<std::string> expected;
  };
  const MaskCase cases[] = {
      {1u << 3, {"Ground", "Zone"}},
      {1u << 8, {"Hero"}},
      {(1u << 3) | (1u << 8), {"Ground", "Hero", "Zone"}},
      {1u << 4, {}},
      {Physics::ALL_LAYERS, {"Ground", "Hero", "Zone"}},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(Names(Physics::OverlapCircleAll(s.scene(), {0, 0}, 0.2f, c.mask)), c.expected);
  }
}

TEST(PhysicsQueries, IsTouchingFollowsTheLastStep) {
  PhysicsScene s;
  auto& floor = *s.Box("Floor", {0, 0}, {10, 1}).GetComponent<BoxCollider>();
  // The crate's bottom is at 0.49 and the floor's top at 0.5, so the boxes overlap from the start.
  // The first check is still false, because no step has recorded the contact.
  Body& crate = s.DynamicBox("Crate", {0, 0.99f});
  auto& box = *crate.gameObject().GetComponent<BoxCollider>();
  EXPECT_FALSE(box.IsTouching(floor));
  s.Steps(1);
  EXPECT_TRUE(box.IsTouching(floor));
  EXPECT_TRUE(floor.IsTouching(box));
  crate.transform().SetPosition(Vec2{0, 5});
  s.Steps(1);
  EXPECT_FALSE(box.IsTouching(floor));
}

// Takes one overlapping pair through three states: barred from the start, allowed, then barred
// again while the contact is live.
TEST(PhysicsQueries, TheLayerMatrixStopsContacts) {
  PhysicsScene s;
  GameObject& a = s.Box("A", {0, 0});
  a.layer = 1;
  a.AddComponent<Body>();
  a.AddComponent<ContactLog>();
  GameObject& b = s.Box("B", {0.5f, 0});
  b.layer = 2;
  b.GetComponent<BoxCollider>()->SetTrigger(true);
  Physics::SetLayerCollision(1, 2, false);
  // Set as (1, 2) and read as (2, 1): the order of the layers must not matter.
  EXPECT_FALSE(Physics::GetLayerCollision(2, 1));
  s.Steps(2);
  EXPECT_EQ(a.GetComponent<ContactLog>()->total(), 0);
  // New pairs are found at the end of a step and touch in the next, as in Box2D.
  Physics::SetLayerCollision(2, 1, true);
  s.Steps(2);
  EXPECT_EQ(a.GetComponent<ContactLog>()->triggerEnter, 1);
  // The pair is now on layers 1 and 5. Barring these must end the existing contact with an exit,
  // not just prevent new ones.
  b.layer = 5;
  Physics::SetLayerCollision(1, 5, false);
  s.Steps(2);
  EXPECT_EQ(a.GetComponent<ContactLog>()->triggerExit, 1);
}

TEST(PhysicsQueries, RaycastAndOverlapBoxFindTheNearest) {
  PhysicsScene s;
  s.Box("Near", {3, 0});
  s.Box("Farther", {6, 0});
  const auto hit = Physics::Raycast(s.scene(), {0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name, "Near");
  // Near is centred at 3 and one unit wide, so the ray meets its face at 2.5. The normal there
  // points back towards the start of the ray.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  // A ray of length 2 stops short of that face at 2.5.
  EXPECT_FALSE(Physics::Raycast(s.scene(), {0, 0}, {1, 0}, 2).has_value());
  // The box is centred midway between the two objects and wide enough to reach both.
  EXPECT_EQ(Names(Physics::OverlapBoxAll(s.scene(), {4.5f, 0}, {4, 0.5f})),
            (std::vector<std::string>{"Farther", "Near"}));
}

TEST(PhysicsQueries, PolygonsOfAnyShapeBuildAndARuntimePolygonTakesTheOutline) {
  PhysicsScene s;
  // A comb: concave, twelve corners, with a repeated and a collinear point.
  const std::vector<Vec2> comb = {{0, 0}, {3, 0}, {3, 2}, {2.5f, 2}, {2.5f, 1}, {2, 1}, {2, 2},
                                  {1, 2}, {1, 1}, {1, 1}, {0.5f, 1}, {0.5f, 2}, {0, 2}, {0, 1}};
  GameObject& rock = s.Object("Rock");
  rock.AddComponent<platform::PolygonCollider>().SetPoints(comb);
  // The three probes tell the true shape from its convex hull: (1.5, 1.5) is in the middle tooth,
  // (0.75, 1.8) in the gap between x = 0.5 and 1, and (0.25, 1.8) in the left tooth. A hit must
  // also count once, however many pieces the polygon is built from.
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {1.5f, 1.5f}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapCircleAll(s.scene(), {0.75f, 1.8f}, 0.1f).empty());
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {0.25f, 1.8f}, 0.1f).size(), 1u);

  // A static hook that supplies the points when a polygon collider is added, so it has to be set
  // before AddComponent.
  platform::PolygonCollider::outlineProvider = [](const GameObject&) {
    return std::vector<Vec2>{{-1, -1}, {1, -1}, {0, 1}};
  };
  GameObject& weapon = s.Object("Weapon");
  weapon.transform().SetPosition(Vec2{10, 0});
  auto& added = weapon.AddComponent<platform::PolygonCollider>();
  added.SetTrigger(true);
  // Cleared at once, since a static hook left in place would also apply to polygons added later,
  // here and in other tests.
  platform::PolygonCollider::outlineProvider = nullptr;
  EXPECT_EQ(added.points().size(), 3u);
  // The triangle's points are relative to the object, so it is found around (10, 0).
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {10, 0}, 0.1f).size(), 1u);

  // Degenerate input builds nothing rather than tripping Box2D.
  s.Object("Sliver").AddComponent<platform::PolygonCollider>().SetPoints({{0, 0}, {1, 0}, {2, 0}, {1, 1e-6f}});
}

TEST(PhysicsQueries, InstantiateCopiesBodiesAndColliders) {
  platform::RegisterPhysicsTypes(platform::TypeRegistry::Instance());
  PhysicsScene s;
  Body& original = s.DynamicBox("Coin", {0, 0}, {2, 3});
  original.SetGravityScale(0.5f);
  original.SetConstraints(Body::FREEZE_ROTATION);
  original.gameObject().GetComponent<BoxCollider>()->SetTrigger(true);
  GameObject* copy = s.scene().Instantiate(original.gameObject(), platform::Vec3{5, 5, 0});
  ASSERT_NE(copy, nullptr);
  auto* body = copy->GetComponent<Body>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
  EXPECT_EQ(body->constraints(), Body::FREEZE_ROTATION);
  EXPECT_TRUE(copy->GetComponent<BoxCollider>()->isTrigger());
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size(), Vec2(2, 3));
  // The original is 2 by 3 around the origin and reaches only (1, 1.5), so the hit at (5, 5) can
  // come from the copy alone.
  EXPECT_EQ(Names(Physics::OverlapCircleAll(s.scene(), {5, 5}, 0.1f)), std::vector<std::string>{"Coin(Clone)"});
}

TEST(PhysicsQueries, AWorldInstalledLateAdoptsLiveColliders) {
  // A plain TestScene, because PhysicsScene would install a world in its constructor. Without a
  // world the query returns an empty list.
  TestScene s;
  GameObject& wall = s.Object("Wall");
  wall.AddComponent<BoxCollider>();
  EXPECT_TRUE(Physics::OverlapCircleAll(s.scene(), {0, 0}, 0.1f).empty());
  // Installing must pick up the wall's collider, which was added earlier.
  Physics::Install(s.scene());
  EXPECT_EQ(Physics::OverlapCircleAll(s.scene(), {0, 0}, 0.1f).size(), 1u);
}

}  // namespace
}  // namespace cavekey::testing
