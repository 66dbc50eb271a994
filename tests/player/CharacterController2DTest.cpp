/*
 * Steps a small physics world to check how the motion controller finds ground, raises its landing
 * event and turns Move into body velocity. Ground and landing checks use Probe, a bare controller
 * without a body, while the movement checks use the full hero. The ground state is refreshed by a
 * physics step, so the tests place things first, step, and only then read it.
 */
#include <gtest/gtest.h>

#include "platform/core/SmoothDamp.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "player/CharacterController2D.h"
#include "player/HeroWorld.h"

namespace {

using cavekey::testing::HeroWorld;
using platform::GameObject;
using platform::Ref;

constexpr int GROUND = HeroWorld::GROUND_LAYER;

// A motion controller whose probe sits at a marker the test moves about.
struct Probe {
  explicit Probe(HeroWorld& w) : world(w) {
    GameObject& root = world.ts.Object("Mover");
    root.transform().SetPosition({0, 20, 0});
    // The marker is a child without an offset, so moving the root carries the check point along.
    marker = &world.ts.Object("Feet", &root);
    controller = &root.AddComponent<game::CharacterController2D>();
    // The ground filter is a bit mask, so the layer number has to be shifted into its bit.
    controller->m_WhatIsGround = 1 << GROUND;
    controller->m_GroundCheck = Ref<platform::Transform>(marker->transform());
    // The listener captures this, so a Probe has to stay where it was built while the world steps.
    controller->OnLandEvent->AddListener([this] { ++landings; });
    object = &root;
  }
  platform::BoxCollider& AddBox(GameObject& on) {
    on.layer = GROUND;
    return on.AddComponent<platform::BoxCollider>();
  }
  HeroWorld& world;
  GameObject* object;
  GameObject* marker;
  game::CharacterController2D* controller;
  int landings = 0;
};

TEST(CharacterController2D, OwnCollidersNeverCountAsGroundAChildsDoes) {
  HeroWorld world;
  Probe probe(world);
  probe.AddBox(*probe.object);
  world.Steps(1);
  EXPECT_FALSE(probe.controller->grounded());

  // The shield's box covers the same point as the root's own box; what makes it count is that
  // another object carries it.
  GameObject& child = world.ts.Object("Shield", probe.object);
  probe.AddBox(child);
  world.Steps(1);
  EXPECT_TRUE(probe.controller->grounded());
}

TEST(CharacterController2D, LandingOnTwoCollidersRaisesTheEventTwice) {
  HeroWorld world;
  Probe probe(world);
  // The slabs span -0.25 to -0.05 and 0.05 to 0.25, so a check point at x = 0 lies in the gap and
  // has to reach sideways to touch both.
  for (float x : {-0.15f, 0.15f}) {
    GameObject& slab = world.ts.Object("Slab");
    slab.transform().SetPosition({x, 10, 0});
    probe.AddBox(slab).SetSize({0.2f, 0.2f});
  }
  world.Steps(2);
  EXPECT_FALSE(probe.controller->grounded());
  EXPECT_EQ(probe.landings, 0);

  probe.object->transform().SetPosition({0, 10, 0});
  world.Steps(1);
  EXPECT_TRUE(probe.controller->grounded());
  EXPECT_EQ(probe.landings, 2);

  // Standing on, not landing.
  world.Steps(3);
  EXPECT_EQ(probe.landings, 2);
}

// Content may bind the landing event to any operation by name.
TEST(CharacterController2D, LandingCallsContentListeners) {
  HeroWorld world;
  world.AddHero();
  // ClickOnJump sets canJump, so that flag shows whether the event reached the hero by name.
  world.motion->OnLandEvent->listeners.push_back({Ref<GameObject>(world.heroObject), "CharacterManager.ClickOnJump"});
  world.heroObject->transform().SetPosition({0, 3, 0});
  world.Steps(3);
  EXPECT_FALSE(world.hero->canJump);
  world.Seconds(1.5f);
  EXPECT_TRUE(world.motion->grounded());
  EXPECT_TRUE(world.hero->canJump);
}

TEST(CharacterController2D, InTheAirWithoutAirControlMoveChangesNothing) {
  HeroWorld world;
  world.AddHero();
  world.body->SetGravityScale(0);
  world.heroObject->transform().SetPosition({0, 10, 0});
  world.body->SetVelocity({3, 1});
  world.Steps(1);
  ASSERT_FALSE(world.motion->grounded());

  world.motion->Move(-0.5f, false, true);
  EXPECT_EQ(world.body->velocity().x, 3);
  EXPECT_EQ(world.body->velocity().y, 1);
  // The force of a jump shows in the velocity after a step, so the vertical speed is read a second
  // time.
  world.Steps(1);
  EXPECT_NEAR(world.body->velocity().y, 1, 1e-5f);
}

TEST(CharacterController2D, AirControlSteersInTheAir) {
  HeroWorld world;
  world.AddHero();
  world.body->SetGravityScale(0);
  world.heroObject->transform().SetPosition({0, 10, 0});
  world.motion->m_AirControl = true;
  world.Steps(1);
  world.motion->Move(0.5f, false, false);
  EXPECT_GT(world.body->velocity().x, 0);
}

TEST(CharacterController2D, MoveSmoothsTheHorizontalSpeedOnly) {
  HeroWorld world;
  world.AddHero();
  world.Steps(2);
  ASSERT_TRUE(world.motion->grounded());
  world.body->SetVelocity({4, -0.25f});
  platform::Vec3 expectedCarry;
  // The same damping done by hand: x goes from 4 towards 0, while the target repeats y = -0.25 so
  // that y has nowhere to go. The rate left in expectedCarry is what the controller must keep for
  // its next Move.
  const platform::Vec3 expected =
      platform::SmoothDamp({4, -0.25f, 0}, {0, -0.25f, 0}, expectedCarry, 0.05f, HeroWorld::STEP);
  world.motion->Move(0, false, false);
  EXPECT_FLOAT_EQ(world.body->velocity().x, expected.x);
  EXPECT_GT(world.body->velocity().x, 0);
  EXPECT_EQ(world.body->velocity().y, -0.25f);
  EXPECT_FLOAT_EQ(world.motion->carriedVelocity().x, expectedCarry.x);
}

TEST(CharacterController2D, AJumpAddsForceTimesStepOverMass) {
  HeroWorld world;
  world.AddHero();
  world.body->SetGravityScale(0);
  world.body->SetMass(2);
  world.Steps(2);
  ASSERT_TRUE(world.motion->grounded());

  world.motion->Move(0, false, true);
  // Move clears the ground state at once, without waiting for a step, and that is what turns the
  // second request away.
  EXPECT_FALSE(world.motion->grounded());
  // A second request in the same step does nothing.
  world.motion->Move(0, false, true);
  world.Steps(1);
  // With a step of 0.02 s this is 400 * 0.02 / 2 = 4; two accepted requests would give 8.
  EXPECT_NEAR(world.body->velocity().y, 400 * HeroWorld::STEP / 2, 1e-3f);
}

}  // namespace
