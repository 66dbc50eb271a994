// What holds a prop to the world: a tether reaching the first fixed surface and a sprite
// stretched over a map's box.
#include <gtest/gtest.h>

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/BoxFill.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tether.h"
#include "support/TestScene.h"

namespace platform {
namespace {

Sprite Stick(Vec2 pivot) {
  Sprite sprite;
  sprite.name = "stick";
  sprite.pivot = pivot;
  sprite.worldSize = {0.2f, 1};
  return sprite;
}

GameObject& Solid(cavekey::testing::TestScene& ts, const char* name, Vec2 at, Vec2 size) {
  GameObject& object = ts.Object(name);
  object.transform().SetPosition(at);
  object.AddComponent<BoxCollider>().SetSize(size);
  return object;
}

// A saw's post reaches down to the ground below it, past a moving platform and a trigger
// between; a door's cable reaches up to the ceiling and shortens as the door rises; with
// nothing there it runs its whole reach.
TEST(Tether, ReachesTheFirstFixedSurfaceAndKeepsReachingItAsItsObjectMoves) {
  struct Case {
    const char* what;
    float direction;
    bool ground;           // a fixed box at y 0 (down) or y 10 (up)
    float expectedLength;  // from the tether at y 5
  };
  const Case cases[] = {
      {"down to the ground", -1, true, 4.5f},
      {"up to the ceiling", 1, true, 4.5f},
      {"down with nothing there", -1, false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cavekey::testing::TestScene ts;
    Physics::Install(ts.scene());
    if (c.ground) Solid(ts, "Fixed", {0, c.direction < 0 ? 0.0f : 10.0f}, {4, 1});
    // In the way, and passed through: a moving platform and a trigger.
    GameObject& platform = Solid(ts, "Platform", {0, c.direction < 0 ? 3.0f : 7.0f}, {3, 0.5f});
    platform.AddComponent<Body>().SetBodyType(BodyType::KINEMATIC);
    Solid(ts, "Zone", {0, c.direction < 0 ? 2.0f : 8.0f}, {3, 0.5f}).GetComponent<BoxCollider>()->SetTrigger(true);
    ts.Frames(1);
    const Sprite stick = Stick({0.5f, c.direction < 0 ? 1.0f : 0.0f});
    GameObject& holder = ts.Object("Holder");
    holder.transform().SetPosition({0, 5});
    holder.AddComponent<SpriteRenderer>().SetSprite(&stick);
    Tether& tether = holder.AddComponent<Tether>();
    tether.direction = c.direction;
    tether.reach = 8;
    ts.Frames(1);
    EXPECT_NEAR(holder.transform().localScale().y, c.expectedLength, 1e-3);
    // The holder moves towards the anchor by 1: the tether is 1 shorter.
    holder.transform().SetPosition({0, 5 + c.direction});
    ts.Frames(1);
    EXPECT_NEAR(holder.transform().localScale().y, c.expectedLength - 1, 1e-3);
  }
}

TEST(BoxFill, StretchesItsSpriteOverItsParentsBoxAndAboveIt) {
  cavekey::testing::TestScene ts;
  Physics::Install(ts.scene());
  GameObject& zone = ts.Object("Zone");
  zone.transform().SetPosition({10, 0});
  BoxCollider& box = zone.AddComponent<BoxCollider>();
  box.SetSize({6, 2});
  box.SetOffset({1, 0});
  Sprite square;
  square.name = "square";
  square.worldSize = {1, 2};
  GameObject& fill = ts.Object("Fill", &zone);
  fill.AddComponent<SpriteRenderer>().SetSprite(&square);
  fill.AddComponent<BoxFill>().extendUp = 3;
  ts.Frames(1);
  const Bounds bounds = fill.GetComponent<SpriteRenderer>()->bounds();
  EXPECT_NEAR(bounds.min().x, 8, 1e-4);
  EXPECT_NEAR(bounds.max().x, 14, 1e-4);
  EXPECT_NEAR(bounds.min().y, -1, 1e-4);
  EXPECT_NEAR(bounds.max().y, 4, 1e-4);
}

}  // namespace
}  // namespace platform
