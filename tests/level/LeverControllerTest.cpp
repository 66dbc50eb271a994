/*
 * A lever is pulled by sword blows and arrows, and the door tied to it climbs in steps of 0.2
 * every 0.6 s until the marker at its foot reaches a fixed top marker. LeverWorld builds lever,
 * door and both markers; Touch hands the lever a contact directly, and one test lets a real arrow
 * fly through the trigger instead. Every accepted pull starts a chain of raises, and chains
 * running side by side add up. The tests read these off as the door's height above its start, so
 * time must be advanced in amounts that fall on the right side of each 0.6 s mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LeverController.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "player/HeroWorld.h"

namespace {

using cavekey::testing::HeroWorld;
using platform::GameObject;
using platform::Ref;

constexpr float DOOR_X = 6;
// Differs from the top marker's z of 0, so a raise that copied the marker's position instead of
// changing only the height would show.
constexpr float DOOR_Z = 2;
constexpr float DOOR_CENTRE = 2;  // a door 4 tall standing on y 0
constexpr float BOTTOM = -2;      // the marker at its foot, local

// A lever beside a door with a marker on its foot and a fixed top marker, and a hero.
struct LeverWorld {
  // The foot marker starts at world height 2 - 2 = 0, so topY is also the distance the door has to
  // climb. The top marker isn't a child of the door and stays put while the door moves.
  explicit LeverWorld(float topY = 1.0f) {
    world.AddHero(0);
    world.Play();
    world.scene().BeginBuild();
    GameObject& doorObject = world.ts.Object("Door");
    doorObject.transform().SetPosition({DOOR_X, DOOR_CENTRE, DOOR_Z});
    door = &doorObject;
    marker = &world.ts.Object("Bottom", &doorObject);
    marker->transform().SetLocalPosition({0, BOTTOM, 0});
    GameObject& topObject = world.ts.Object("Top");
    topObject.transform().SetPosition({DOOR_X, topY, 0});

    GameObject& leverObject = world.ts.Object("Lever");
    leverObject.transform().SetPosition({3, 0.8f, 0});
    auto& region = leverObject.AddComponent<platform::BoxCollider>();
    // Centred at (3, 0.8), the region stands on the floor and reaches from x = 1.8 to 4.2.
    region.SetSize({2.4f, 1.6f});
    region.SetTrigger(true);
    GameObject& handle = world.ts.Object("Handle", &leverObject);
    handle.AddComponent<platform::SpriteRenderer>();
    animation = &handle.AddComponent<platform::SpriteAnimation>();
    animation->SetEnabled(false);
    lever = &leverObject.AddComponent<game::LeverController>();
    lever->assosicatedDoor = Ref<GameObject>(door);
    lever->animator = Ref<platform::SpriteAnimation>(animation);
    lever->yDoorPosition = Ref<platform::Transform>(marker->transform());
    lever->topYPosition = Ref<platform::Transform>(topObject.transform());
    world.scene().EndBuild();
    world.Steps(1);
  }

  // One physics step's stay of a thing with that tag in the lever's trigger.
  GameObject& Touch(const std::string& tag) {
    GameObject& thing = world.AddTagged(tag + " thing", tag, {3, 0.8f});
    // The stay is delivered at once, without waiting for a physics step. The returned object may
    // be destroyed later if it is an arrow, so callers that look at it afterwards should hold a
    // Ref.
    lever->OnTriggerStay(*thing.GetComponent<platform::Collider>());
    return thing;
  }

  float Rise() const { return door->transform().position().y - DOOR_CENTRE; }

  HeroWorld world;
  GameObject* door = nullptr;
  GameObject* marker = nullptr;
  game::LeverController* lever = nullptr;
  platform::SpriteAnimation* animation = nullptr;
};

struct PullCase {
  const char* what;
  std::vector<std::string> tags;
  bool attacking;
  // How many raises run at the same time: all blows together start one, while each arrow starts
  // its own.
  int chains;
};

const PullCase PULL_CASES[] = {
    {"a weapon resting in the trigger", {"PlayerWeapon"}, false, 0},
    {"a sword blow", {"PlayerWeapon"}, true, 1},
    {"a second blow starts no second raise", {"PlayerWeapon", "PlayerWeapon"}, true, 1},
    {"an arrow", {"Arrow"}, false, 1},
    {"every arrow pulls", {"Arrow", "Arrow"}, false, 2},
    {"a blow and an arrow", {"PlayerWeapon", "Arrow"}, true, 2},
    {"an enemy's weapon", {"EnemyWeapon"}, true, 0},
    {"the hero's own body", {"Player"}, true, 0},
};

TEST(LeverController, WhatPullsTheLever) {
  for (const PullCase& c : PULL_CASES) {
    SCOPED_TRACE(c.what);
    LeverWorld w;
    w.world.hero->isAttackPressed = c.attacking;
    std::vector<Ref<GameObject>> things;
    // Refs are kept because arrows vanish after pulling, and only a Ref can be asked whether its
    // object still exists.
    for (const std::string& tag : c.tags) things.emplace_back(&w.Touch(tag));
    for (const std::string& tag : c.tags) {
      EXPECT_TRUE(w.world.ts.log().Contains("Collision tag: " + tag +
                                            " Is attack pressed: " + (c.attacking ? "True" : "False")));
    }
    EXPECT_EQ(w.animation->enabled(), c.chains > 0);
    // A destroyed arrow is looked for after a full step, not straight after the pull.
    w.world.Steps(1);
    for (size_t i = 0; i < things.size(); ++i) {
      EXPECT_EQ(!things[i], c.tags[i] == "Arrow") << c.tags[i] << " destroyed";
    }
    // The first step of every chain comes 0.6 s after its pull.
    w.world.Seconds(0.5f);
    // One step plus 0.5 s is still short of 0.6 s, so nothing has moved; the next 0.1 s crosses
    // the mark. Two chains then give 2 * 0.2 = 0.4.
    EXPECT_FLOAT_EQ(w.Rise(), 0);
    w.world.Seconds(0.1f);
    EXPECT_NEAR(w.Rise(), 0.2f * static_cast<float>(c.chains), 1e-4f);
  }
}

struct RaiseCase {
  const char* what;
  float topY;
  int expectedSteps;
};

const RaiseCase RAISE_CASES[] = {
    {"up to the top marker", 1.0f, 5},
    {"the last step overshoots by less than a step", 1.1f, 6},
    {"a door already at the top still rises once", -0.5f, 1},
};

TEST(LeverController, TheDoorRisesInStepsUntilItsMarkerReachesTheTop) {
  for (const RaiseCase& c : RAISE_CASES) {
    SCOPED_TRACE(c.what);
    LeverWorld w(c.topY);
    w.Touch("Arrow");
    std::vector<float> rises;
    // Three intervals beyond the expected steps show that the door has stopped for good.
    for (int i = 0; i < c.expectedSteps + 3; ++i) {
      w.world.Seconds(0.6f);
      rises.push_back(w.Rise());
    }
    for (size_t i = 0; i < rises.size(); ++i) {
      // The expected height grows by one step per interval and then stays level: with 5 steps,
      // intervals 5 to 8 all expect 1.0.
      const int steps = std::min(static_cast<int>(i) + 1, c.expectedSteps);
      EXPECT_NEAR(rises[i], 0.2f * static_cast<float>(steps), 1e-4f) << "after " << (i + 1) * 0.6f << " s";
    }
    const float markerY = w.marker->transform().position().y;
    // The case with a top below the start is left out: its marker ends at 0.2, which is 0.7 above
    // -0.5 and beyond the one-step limit.
    if (c.topY > 0) {
      EXPECT_GE(markerY, c.topY - 1e-5f);
      EXPECT_LT(markerY - c.topY, 0.2f);
    }
    // Only the height changes.
    EXPECT_FLOAT_EQ(w.door->transform().position().x, DOOR_X);
    EXPECT_FLOAT_EQ(w.door->transform().position().z, DOOR_Z);
  }
}

TEST(LeverController, TheRaiseWaitsWhilePaused) {
  // A top of 3 is fifteen steps away, so the door can't stop for lack of room while the pause is
  // tested.
  LeverWorld w(3);
  w.world.hero->isAttackPressed = true;
  w.Touch("PlayerWeapon");
  w.world.Seconds(0.6f);
  EXPECT_NEAR(w.Rise(), 0.2f, 1e-4f);
  w.world.scene().SetTimeScale(0);
  // Three seconds would be five more raises if the chain ran on during the pause.
  w.world.Seconds(3);
  EXPECT_NEAR(w.Rise(), 0.2f, 1e-4f);
  w.world.scene().SetTimeScale(1);
  w.world.Seconds(0.6f);
  EXPECT_NEAR(w.Rise(), 0.4f, 1e-4f);
}

TEST(LeverController, AnArrowFlyingThroughTheTriggerPullsIt) {
  LeverWorld w;
  w.world.scene().BeginBuild();
  GameObject& arrow = w.world.ts.Object("Arrow");
  arrow.tag = "Arrow";
  arrow.transform().SetPosition({-0.5f, 0.8f, 0});
  auto& body = arrow.AddComponent<platform::Body>();
  body.SetGravityScale(0);
  auto& box = arrow.AddComponent<platform::BoxCollider>();
  box.SetSize({0.85f, 0.34f});
  box.SetTrigger(true);
  w.world.scene().EndBuild();
  // As fast as the hero's arrows fly.
  body.SetVelocity({80, 0});
  w.world.Steps(5);
  // The arrow must be gone as well as the door raised: it is used up by the pull, just as with a
  // direct touch.
  EXPECT_EQ(w.world.CountActive("Arrow"), 0);
  w.world.Seconds(0.6f);
  EXPECT_NEAR(w.Rise(), 0.2f, 1e-4f);
}

}  // namespace
