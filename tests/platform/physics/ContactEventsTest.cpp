/*
 * Runs small physics scenes and counts which contact callbacks reach each object. A test places
 * boxes, attaches a ContactLog to the objects it watches, advances a fixed number of steps and
 * compares the counters. The log must be attached before the steps it should observe, because it
 * holds only what was delivered to it. Step counts are part of the expectations: the step that
 * brings the enter brings no stay, so changing a Steps argument changes the numbers below it.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace cavekey::testing {
namespace {

using platform::Body;
using platform::BodyType;
using platform::BoxCollider;
using platform::GameObject;
using platform::Vec2;

// NO_BODY is a collider whose object has no Body component at all, while STATIC_BODY has one that
// is set to the static type. The table treats them as separate cases.
enum class Kind { DYNAMIC, KINEMATIC, STATIC_BODY, NO_BODY };

struct Side {
  bool trigger;
  Kind kind;
};

// Builds one side of a pair as a unit box. The trigger flag, the body type and the log are all in
// place before the caller runs the first step, so the first contact already sees the final setup.
GameObject& MakeSide(PhysicsScene& s, const std::string& name, Side side, Vec2 at) {
  GameObject& o = s.Box(name, at);
  o.GetComponent<BoxCollider>()->SetTrigger(side.trigger);
  if (side.kind != Kind::NO_BODY) {
    auto& body = o.AddComponent<Body>();
    body.SetBodyType(side.kind == Kind::DYNAMIC     ? BodyType::DYNAMIC
                     : side.kind == Kind::KINEMATIC ? BodyType::KINEMATIC
                                                    : BodyType::STATIC);
  }
  o.AddComponent<ContactLog>();
  return o;
}

struct PairCase {
  Side a;
  Side b;
  // Expected outcome: whether the pair makes contact at all. Which kind of event follows is worked
  // out from the two trigger flags in the test.
  bool touches;
};

// A contact needs a dynamic body on one side; a trigger on either side makes it a trigger contact.
const PairCase PAIR_CASES[] = {
    {{false, Kind::DYNAMIC}, {false, Kind::DYNAMIC}, true},
    {{false, Kind::DYNAMIC}, {false, Kind::KINEMATIC}, true},
    {{false, Kind::DYNAMIC}, {false, Kind::STATIC_BODY}, true},
    {{false, Kind::DYNAMIC}, {false, Kind::NO_BODY}, true},
    {{true, Kind::DYNAMIC}, {false, Kind::DYNAMIC}, true},
    {{true, Kind::DYNAMIC}, {false, Kind::KINEMATIC}, true},
    {{true, Kind::DYNAMIC}, {false, Kind::NO_BODY}, true},
    {{false, Kind::DYNAMIC}, {true, Kind::STATIC_BODY}, true},
    {{true, Kind::DYNAMIC}, {true, Kind::DYNAMIC}, true},
    {{true, Kind::KINEMATIC}, {false, Kind::DYNAMIC}, true},
    {{false, Kind::KINEMATIC}, {false, Kind::KINEMATIC}, false},
    {{true, Kind::KINEMATIC}, {false, Kind::KINEMATIC}, false},
    {{false, Kind::KINEMATIC}, {false, Kind::NO_BODY}, false},
    {{true, Kind::KINEMATIC}, {false, Kind::STATIC_BODY}, false},
    {{false, Kind::KINEMATIC}, {true, Kind::NO_BODY}, false},
    {{false, Kind::STATIC_BODY}, {false, Kind::NO_BODY}, false},
    {{true, Kind::NO_BODY}, {false, Kind::NO_BODY}, false},
};

// Every row is checked from both sides, since A and B must hear the same number of events
// whichever of them is the trigger or owns the dynamic body.
TEST(ContactEvents, PairKindsDecideWhichEventsFireAndHowOften) {
  int index = 0;
  for (const PairCase& c : PAIR_CASES) {
    SCOPED_TRACE("case " + std::to_string(index++));
    // A new scene for each row keeps the boxes and counters of one case out of the next.
    PhysicsScene s;
    GameObject& a = MakeSide(s, "A", c.a, {0, 0});
    // Both boxes are one unit wide, so A covers x from -0.5 to 0.5 and B from 0 to 1. They overlap
    // by half a unit before the first step.
    GameObject& b = MakeSide(s, "B", c.b, {0.5f, 0});
    const bool trigger = c.a.trigger || c.b.trigger;
    auto& logA = *a.GetComponent<ContactLog>();
    auto& logB = *b.GetComponent<ContactLog>();

    s.Steps(1);
    for (ContactLog* log : {&logA, &logB}) {
      EXPECT_EQ(log->triggerEnter, c.touches && trigger ? 1 : 0);
      EXPECT_EQ(log->collisionEnter, c.touches && !trigger ? 1 : 0);
      // The step that reports the enter must not also report a stay.
      EXPECT_EQ(log->triggerStay, 0);
    }
    EXPECT_EQ(a.GetComponent<BoxCollider>()->IsTouching(*b.GetComponent<BoxCollider>()), c.touches);
    // Solid pairs stop here, because ContactLog has no stay counter for collisions and the rest of
    // the test is about trigger stays and exits.
    if (!trigger) continue;

    // The enter came in step 1, so steps 2 to 5 give one stay each, four in total.
    s.Steps(4);
    EXPECT_EQ(logA.triggerStay, c.touches ? 4 : 0);
    EXPECT_EQ(logB.triggerStay, c.touches ? 4 : 0);
    // At x = 5 box B starts at 4.5, well clear of A, which ends at 0.5. Two steps are run so that
    // an exit sent twice would show up as well.
    b.transform().SetPosition(Vec2{5, 0});
    s.Steps(2);
    EXPECT_EQ(logA.triggerExit, c.touches ? 1 : 0);
    EXPECT_EQ(logB.triggerExit, c.touches ? 1 : 0);
    // Still four: neither the step that ends the contact nor the one after it sends a stay.
    EXPECT_EQ(logA.triggerStay, c.touches ? 4 : 0);
    // Names are added on enter only, so one long contact leaves a single entry however many stays
    // it had.
    EXPECT_EQ(logA.others, c.touches ? std::vector<std::string>{"B"} : std::vector<std::string>{});
  }
}

// The floor's top is at 0.5 and the crate's bottom starts at 1.2 - 0.5 = 0.7, so the crate falls
// 0.2 before it lands. The 30 steps cover the fall and some rest, and a single enter shows that
// the resting crate does not keep losing and regaining contact.
TEST(ContactEvents, SolidCollisionEndsWhenBodiesPartAndCarriesContactData) {
  PhysicsScene s;
  s.world.SetGravity({0, -9.81f});
  s.Box("Floor", {0, 0}, {10, 1}).AddComponent<ContactLog>();
  Body& crate = s.DynamicBox("Crate", {0, 1.2f});
  auto& log = crate.gameObject().AddComponent<ContactLog>();
  s.Steps(30);
  ASSERT_EQ(log.collisionEnter, 1);
  EXPECT_EQ(log.lastCollision.gameObject->name, "Floor");
  // From the crate's point of view gameObject is the other side, while otherCollider is the
  // crate's own collider.
  EXPECT_EQ(log.lastCollision.otherCollider, crate.gameObject().GetComponent<BoxCollider>());
  // The normal points up, from the floor towards the crate that receives the event.
  EXPECT_NEAR(log.lastCollision.normal.y, 1.0f, 1e-4f);
  EXPECT_FALSE(log.lastCollision.contacts.empty());
  // Positive although the crate moves down, so the velocity is that of the floor as seen from the
  // crate. It also has to be the speed before the impact, since a crate at rest would give about
  // zero.
  EXPECT_GT(log.lastCollision.relativeVelocity.y, 0.5f);

  // An upward speed of 20 far outweighs what gravity takes away in five steps, so the crate leaves
  // the floor and both sides get one exit.
  crate.SetVelocity({0, 20});
  s.Steps(5);
  EXPECT_EQ(log.collisionExit, 1);
  EXPECT_EQ(s.scene().FindByPath("/Floor")->GetComponent<ContactLog>()->collisionExit, 1);
}

// Hero has a body but no collider, and Weapon has a collider but no body of its own. The contact
// therefore exists only because the child's collider belongs to the parent's body, and both
// objects must be told about it.
TEST(ContactEvents, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  PhysicsScene s;
  GameObject& hero = s.Object("Hero");
  hero.AddComponent<Body>();
  auto& heroLog = hero.AddComponent<ContactLog>();
  GameObject& weapon = s.Box("Weapon", {2, 0}, {1, 1}, &hero);
  weapon.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& weaponLog = weapon.AddComponent<ContactLog>();
  // Weapon covers x from 1.5 to 2.5 and Crate from 2 to 3, so they overlap from the start.
  auto& crateLog = s.Box("Crate", {2.5f, 0}).AddComponent<ContactLog>();

  s.Steps(3);
  EXPECT_EQ(weaponLog.triggerEnter, 1);
  EXPECT_EQ(heroLog.triggerEnter, 1);
  EXPECT_EQ(crateLog.triggerEnter, 1);
  // The crate is told the object that carries the collider, not the object that carries the body,
  // and is told once although two objects on the other side are notified.
  EXPECT_EQ(crateLog.others, std::vector<std::string>{"Weapon"});
  EXPECT_EQ(heroLog.triggerStay, 2);
  EXPECT_EQ(crateLog.triggerStay, 2);
}

enum class Ending { DISABLE_COLLIDER, DEACTIVATE_OBJECT, DESTROY_OBJECT, DESTROY_COLLIDER };

TEST(ContactEvents, ExitIsSentWhenAColliderGoesAway) {
  struct EndCase {
    Ending ending;
    // Whether the coin's own log should receive the exit. It does when just the collider is
    // disabled, but not when its whole object is deactivated.
    bool ownSideHears;
  };
  for (const EndCase& c : {EndCase{Ending::DISABLE_COLLIDER, true}, EndCase{Ending::DEACTIVATE_OBJECT, false},
                           EndCase{Ending::DESTROY_OBJECT, false}, EndCase{Ending::DESTROY_COLLIDER, true}}) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    PhysicsScene s;
    GameObject& zone = s.Box("Zone", {0, 0}, {3, 3});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Body& coin = s.DynamicBox("Coin", {0.5f, 0});
    auto& coinLog = coin.gameObject().AddComponent<ContactLog>();
    // The first step gives the enter and the second one stay, which is the stay count that must
    // remain unchanged at the end.
    s.Steps(2);
    ASSERT_EQ(zoneLog.triggerEnter, 1);

    auto* collider = coin.gameObject().GetComponent<BoxCollider>();
    switch (c.ending) {
      case Ending::DISABLE_COLLIDER:
        collider->SetEnabled(false);
        break;
      case Ending::DEACTIVATE_OBJECT:
        coin.gameObject().SetActive(false);
        break;
      case Ending::DESTROY_OBJECT:
        s.scene().Destroy(coin.gameObject());
        break;
      case Ending::DESTROY_COLLIDER:
        s.scene().Destroy(*collider);
        break;
    }
    s.Steps(3);
    // The zone hears exactly one exit for each way of ending, even when the coin no longer exists,
    // and gets no further stays.
    EXPECT_EQ(zoneLog.triggerExit, 1);
    EXPECT_EQ(zoneLog.triggerStay, 1);
    // coinLog refers to a component on the coin, so it must not be read after DESTROY_OBJECT.
    if (c.ending == Ending::DISABLE_COLLIDER || c.ending == Ending::DEACTIVATE_OBJECT) {
      EXPECT_EQ(coinLog.triggerExit, c.ownSideHears ? 1 : 0);
    }
  }
}

// One step follows each change, so the world sees the coin present, absent and present again:
// enter, exit, enter.
TEST(ContactEvents, ReenablingAColliderEntersAgain) {
  PhysicsScene s;
  GameObject& zone = s.Box("Zone", {0, 0}, {3, 3});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  Body& coin = s.DynamicBox("Coin", {0.5f, 0});
  s.Steps(1);
  coin.gameObject().SetActive(false);
  s.Steps(1);
  coin.gameObject().SetActive(true);
  s.Steps(1);
  EXPECT_EQ(zoneLog.triggerEnter, 2);
  EXPECT_EQ(zoneLog.triggerExit, 1);
}

// Changes the scene from inside a callback, while events of the same step are still being
// delivered. Hero covers x from -1.5 to 1.5 and the coins sit at -0.5, 0 and 0.5, so all three
// contacts begin in the first step.
TEST(ContactEvents, HandlersMayDestroyAndDeactivateWhatTheyTouch) {
  PhysicsScene s;
  GameObject& hero = s.Box("Hero", {0, 0}, {3, 3});
  hero.AddComponent<Body>();
  auto& heroLog = hero.AddComponent<ContactLog>();
  std::vector<GameObject*> coins;
  for (int i = 0; i < 3; ++i) {
    GameObject& coin = s.Box("Coin" + std::to_string(i), {static_cast<float>(i) * 0.5f - 0.5f, 0});
    coin.GetComponent<BoxCollider>()->SetTrigger(true);
    coin.AddComponent<ContactLog>();
    coins.push_back(&coin);
  }
  // Runs inside ContactLog::OnTriggerEnter. It captures by reference, so the scene and the coins
  // vector must stay alive while steps run.
  heroLog.onTriggerEnter = [&](platform::Collider& other) {
    // Take the first coin and switch off the others before their events arrive.
    s.scene().Destroy(other.gameObject());
    for (GameObject* coin : coins) {
      if (coin != &other.gameObject()) coin->SetActive(false);
    }
  };
  s.Steps(3);
  // Three contacts began, but only the first is delivered, because the handler switches off the
  // other two coins. The exit belongs to the destroyed coin, which is the only one that had
  // entered.
  EXPECT_EQ(heroLog.triggerEnter, 1);
  EXPECT_EQ(heroLog.triggerExit, 1);
  EXPECT_EQ(heroLog.triggerStay, 0);
  int left = 0;
  // Deactivated coins can still be found by path, so two remain and only the destroyed one is
  // missing.
  for (int i = 0; i < 3; ++i) left += s.scene().FindByPath("/Coin" + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(left, 2);
}

TEST(ContactEvents, TurningIntoATriggerSwapsCollisionForTrigger) {
  PhysicsScene s;
  auto& floorLog = s.Box("Floor", {0, 0}, {10, 1}).AddComponent<ContactLog>();
  // The crate's bottom is at 0.95 - 0.5 = 0.45, slightly below the floor's top at 0.5, so they
  // touch without any gravity.
  Body& crate = s.DynamicBox("Crate", {0, 0.95f});
  s.Steps(2);
  ASSERT_EQ(floorLog.collisionEnter, 1);
  // The flag changes during a live contact. The next step ends the collision and enters the
  // trigger, and the second step adds the one stay.
  crate.gameObject().GetComponent<BoxCollider>()->SetTrigger(true);
  s.Steps(2);
  EXPECT_EQ(floorLog.collisionExit, 1);
  EXPECT_EQ(floorLog.triggerEnter, 1);
  EXPECT_EQ(floorLog.triggerStay, 1);
}

TEST(ContactEvents, ClearingTheSceneSendsNothing) {
  PhysicsScene s;
  int exits = 0;
  GameObject& zone = s.Box("Zone", {0, 0}, {3, 3});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  zone.AddComponent<ContactLog>();
  s.DynamicBox("Coin", {0.5f, 0});
  s.Steps(1);
  // Installed after the step, so the zone's first enter is not counted. From here on the counter
  // takes both enters and exits.
  zone.GetComponent<ContactLog>()->onTriggerEnter = [&](platform::Collider&) { ++exits; };
  struct ExitCounter : platform::Behaviour {
    // Points to a variable of the test, because a count kept in the component could not be read
    // after Clear.
    int* count = nullptr;
    void OnTriggerExit(platform::Collider&) override { ++*count; }
  };
  zone.AddComponent<ExitCounter>().count = &exits;
  s.scene().Clear();
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(s.world.bodyCount(), 0u);
  EXPECT_EQ(s.world.colliderCount(), 0u);
}

}  // namespace
}  // namespace cavekey::testing
