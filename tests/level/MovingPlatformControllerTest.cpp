/*
 * Runs a kinematic platform between two markers and checks when it turns, how fast it moves, whom
 * it carries and how its rail is laid. PlatformWorld builds the markers, the platform and, if
 * wanted, a hero; the tests then step the world and read positions back. Carrying shows in the
 * transform tree: the platform becomes the hero's parent on landing, and the parent is cleared
 * when the hero leaves. The rail test at the end builds a smaller scene of its own, once for each
 * direction of travel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/MovingPlatformController.h"
#include "level/PlatformRail.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/HeroWorld.h"
#include "support/TestScene.h"

namespace {

using cavekey::testing::HeroWorld;
using cavekey::testing::KEY_D;
using cavekey::testing::KEY_SPACE;
using platform::GameObject;
using platform::Ref;

constexpr float LEFT = -4;
constexpr float RIGHT = 4;
constexpr float PLATFORM_Y = 2;

// A kinematic platform 3 wide between two markers, over the floor, and a hero.
struct PlatformWorld {
  // The hero and the platform share the same x, with the hero starting on the floor below.
  // HeroParent and Land need a world built with the hero.
  PlatformWorld(float x, bool forward, float speed, bool withHero = true) {
    if (withHero) {
      world.AddHero(x);
      world.Play();
    }
    world.scene().BeginBuild();
    GameObject& left = world.ts.Object("Left");
    left.transform().SetPosition({LEFT, PLATFORM_Y, 0});
    GameObject& right = world.ts.Object("Right");
    right.transform().SetPosition({RIGHT, PLATFORM_Y, 0});
    platformObject = &world.ts.Object("Platform");
    // The hero's ground layer, since a hero standing on the platform is expected to read as
    // grounded.
    platformObject->layer = HeroWorld::GROUND_LAYER;
    platformObject->transform().SetPosition({x, PLATFORM_Y, 0});
    platformObject->AddComponent<platform::Body>().SetKinematic(true);
    platformObject->AddComponent<platform::BoxCollider>().SetSize({3, 0.5f});
    mover = &platformObject->AddComponent<game::MovingPlatformController>();
    mover->leftObject = Ref<platform::Transform>(left.transform());
    mover->rightObject = Ref<platform::Transform>(right.transform());
    mover->canGoForward = forward;
    mover->walkSpeed = speed;
    world.scene().EndBuild();
  }

  float X() const { return platformObject->transform().position().x; }
  platform::Transform* HeroParent() const { return world.heroObject->transform().parent(); }

  // Drops the hero onto the platform and lets it settle.
  void Land() {
    // Placed over the platform's current x, not its starting one. At speed 2 the platform travels
    // 1.2 while the hero settles, less than its half width of 1.5, so it is still underneath.
    world.heroObject->transform().SetPosition({X(), PLATFORM_Y + 1.5f, 0});
    world.Seconds(0.6f);
  }

  // Runs one frame more than asked: the key goes up in a last frame of its own, so Hold(KEY_SPACE,
  // 1) takes two frames.
  void Hold(int32_t key, int steps) {
    for (int i = 0; i < steps; ++i) {
      world.Frame(HeroWorld::STEP, [key](platform::Input& input) { input.SetKey(key, true); });
    }
    world.Frame(HeroWorld::STEP, [key](platform::Input& input) { input.SetKey(key, false); });
  }

  HeroWorld world;
  GameObject* platformObject = nullptr;
  game::MovingPlatformController* mover = nullptr;
};

struct TurnCase {
  const char* what;
  float x;
  bool forward;
  float speed;
  bool forwardAfter;
};

// Position and direction decide the turn, not movement: a platform at speed 0 standing exactly on
// the marker ahead turns too. At 6 and heading left it keeps its direction, because the marker it
// is past lies behind it.
const TurnCase TURN_CASES[] = {
    {"right of the right marker, going right", 6, true, 1, false},
    {"left of the left marker, going left", -6, false, 1, true},
    {"standing on the right marker", RIGHT, true, 0, false},
    {"standing on the left marker", LEFT, false, 0, true},
    {"between the markers, going right", 0, true, 1, true},
    {"between the markers, going left", 0, false, 1, false},
    {"right of the right marker, going left", 6, false, 1, false},
    {"standing still between the markers", 0, true, 0, true},
};

TEST(MovingPlatform, TurnsOnlyAtTheMarkerAhead) {
  for (const TurnCase& c : TURN_CASES) {
    SCOPED_TRACE(c.what);
    // Built without a hero, as one step of the controller is all these cases need.
    PlatformWorld w(c.x, c.forward, c.speed, false);
    w.world.Steps(1);
    EXPECT_EQ(w.mover->canGoForward, c.forwardAfter);
  }
}

TEST(MovingPlatform, MovesAtWalkSpeedInScaledTimeAndShuttles) {
  PlatformWorld w(0, true, 2, false);
  w.world.Seconds(1);
  EXPECT_NEAR(w.X(), 2, 1e-4f);
  // With time stopped, a further second must leave the platform at the same 2 units it reached at
  // speed 2.
  w.world.scene().SetTimeScale(0);
  w.world.Seconds(1);
  EXPECT_NEAR(w.X(), 2, 1e-4f);
  w.world.scene().SetTimeScale(1);
  float lowest = w.X();
  float highest = w.X();
  for (int i = 0; i < 600; ++i) {
    w.world.Steps(1);
    lowest = std::min(lowest, w.X());
    highest = std::max(highest, w.X());
  }
  // One physics step may carry it past a marker before the frame turns it.
  EXPECT_NEAR(highest, RIGHT, 2 * HeroWorld::STEP + 1e-4f);
  // The tolerance is the distance covered in one physics step at speed 2, plus a little for
  // rounding.
  EXPECT_NEAR(lowest, LEFT, 2 * HeroWorld::STEP + 1e-4f);
}

TEST(MovingPlatform, CarriesAHeroStandingOnItWithoutSliding) {
  PlatformWorld w(0, true, 2);
  w.Land();
  // Must hold before the loop: the local positions read there are relative to the platform just
  // because it is the parent.
  ASSERT_EQ(w.HeroParent(), &w.platformObject->transform());
  const float startX = w.world.heroObject->transform().position().x;
  const float platformStart = w.X();
  // Starting values far outside the range, so the first reading replaces both.
  float lowest = 1e9f;
  float highest = -1e9f;
  for (int i = 0; i < 40; ++i) {
    w.world.Steps(1);
    const float local = w.world.heroObject->transform().localPosition().x;
    lowest = std::min(lowest, local);
    highest = std::max(highest, local);
  }
  // The spread of the local x shows sliding even when it cancels out by the end. The next check
  // compares the overall distance travelled in world space.
  EXPECT_LT(highest - lowest, 0.01f) << "the hero slides or jitters on the platform";
  EXPECT_NEAR(w.world.heroObject->transform().position().x - startX, w.X() - platformStart, 0.01f);
  EXPECT_TRUE(w.world.hero->isGrounded);
}

TEST(MovingPlatform, TheHeroWalksAndJumpsOnIt) {
  PlatformWorld w(0, true, 1);
  w.Land();
  // Measured against the platform, so its own movement can't pass for walking.
  const float local = w.world.heroObject->transform().localPosition().x;
  w.Hold(KEY_D, 5);
  EXPECT_GT(w.world.heroObject->transform().localPosition().x, local + 0.2f) << "walks along the platform";
  ASSERT_EQ(w.HeroParent(), &w.platformObject->transform());
  w.world.Seconds(0.3f);
  w.Hold(KEY_SPACE, 1);
  w.world.Seconds(0.2f);
  EXPECT_EQ(w.HeroParent(), nullptr) << "in the air the hero is on its own";
  // Stops at the first parent the hero gets, or after 200 steps if it never lands; the line after
  // it then tells which of the two happened.
  for (int i = 0; i < 200 && !w.HeroParent(); ++i) w.world.Steps(1);
  EXPECT_EQ(w.HeroParent(), &w.platformObject->transform()) << "lands on the platform again";
}

TEST(MovingPlatform, AHeroWhoWalksOffHasNoParent) {
  PlatformWorld w(0, false, 0);
  GameObject& holder = w.world.ts.Object("Holder");
  // Gives the hero another parent before it lands. Walking off must leave it with none, so the
  // platform clears the parent and does not put the earlier one back.
  w.world.heroObject->transform().SetParent(&holder.transform(), true);
  w.Land();
  ASSERT_EQ(w.HeroParent(), &w.platformObject->transform());
  w.Hold(KEY_D, 40);
  w.world.Seconds(1);
  EXPECT_EQ(w.HeroParent(), nullptr);
  EXPECT_LT(w.world.heroObject->transform().position().y, 1.5f) << "down on the floor";
}

TEST(MovingPlatform, OnlyTheHeroIsCarried) {
  for (const char* tag : {"Enemy", "Arrow", "CoinTag", "Player"}) {
    SCOPED_TRACE(tag);
    PlatformWorld w(0, true, 0, false);
    GameObject& thing = w.world.ts.Object("Thing");
    thing.tag = tag;
    // The contact is made by hand and passed straight to the callbacks, so no physics is involved
    // and the tag is the one thing that differs between the cases.
    platform::Collision contact;
    contact.gameObject = &thing;
    w.mover->OnCollisionEnter(contact);
    const bool carried = thing.transform().parent() == &w.platformObject->transform();
    EXPECT_EQ(carried, std::string(tag) == "Player");
    w.mover->OnCollisionExit(contact);
    // Holds for the things that were never carried as well: the exit must leave them without a
    // parent.
    EXPECT_EQ(thing.transform().parent(), nullptr);
  }
}

}  // namespace

namespace {

// The rail leaves the platform when it starts and spans its whole travel (the markers
// plus the overhang at each end), along x or, turned, along y; the platform moves on it.
TEST(PlatformRail, SpansThePlatformsTravelAndStaysPut) {
  // Both directions use markers 8 apart, and the lift starts on the low one, so the expected
  // length is the same for each.
  for (const bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    cavekey::testing::TestScene ts;
    platform::Physics::Install(ts.scene());
    ts.scene().BeginBuild();
    GameObject& level = ts.Object("Level");
    GameObject& low = ts.Object("Low", &level);
    low.transform().SetPosition(vertical ? platform::Vec3{0, 1, 0} : platform::Vec3{-4, 2, 0});
    GameObject& high = ts.Object("High", &level);
    high.transform().SetPosition(vertical ? platform::Vec3{0, 9, 0} : platform::Vec3{4, 2, 0});
    GameObject& lift = ts.Object("Lift", &level);
    lift.transform().SetPosition(vertical ? platform::Vec3{0, 1, 0} : platform::Vec3{-4, 2, 0});
    lift.AddComponent<platform::Body>().SetKinematic(true);
    auto& mover = lift.AddComponent<game::MovingPlatformController>();
    mover.leftObject = Ref<platform::Transform>(low.transform());
    mover.rightObject = Ref<platform::Transform>(high.transform());
    mover.vertical = vertical;
    mover.canGoForward = true;
    mover.walkSpeed = 2;
    platform::Sprite beam;
    beam.name = "beam";
    // The beam is 1 unit long, which makes the rail's x scale equal to its length in the world.
    beam.worldSize = {1, 0.2f};
    GameObject& railObject = ts.Object("Rail", &lift);
    railObject.AddComponent<platform::SpriteRenderer>().SetSprite(&beam);
    railObject.AddComponent<game::PlatformRail>().platform = Ref<game::MovingPlatformController>(mover);
    ts.scene().EndBuild();
    // The first frame lets the rail start, which is when it moves from the lift to the lift's own
    // parent.
    ts.Frames(1);
    EXPECT_EQ(railObject.transform().parent(), &level.transform());
    // 8 between the markers plus 1.5 of overhang at each end gives 11. The vertical rail is
    // stretched along its own x too and then turned by 90 degrees.
    EXPECT_NEAR(railObject.transform().localScale().x, 8 + 2 * 1.5f, 1e-4);
    EXPECT_NEAR(railObject.transform().rotation(), vertical ? 90 : 0, 1e-4);
    const platform::Vec3 at = railObject.transform().position();
    // The rail is centred between the markers: (1 + 9) / 2 = 5 when vertical, (-4 + 4) / 2 = 0
    // when horizontal.
    EXPECT_NEAR(vertical ? at.y : at.x, vertical ? 5 : 0, 1e-4);
    ts.Frames(60);
    // Compared exactly, without a tolerance, because a rail that is no longer the lift's child
    // should not shift at all.
    EXPECT_EQ(railObject.transform().position(), at) << "the platform moved, the rail did not";
  }
}

}  // namespace
