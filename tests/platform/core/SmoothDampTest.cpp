/*
 * Checks one smoothing step on vectors against a table of expected positions and velocities. The
 * step returns the new position and updates the velocity through its argument, so both are
 * compared. A second test checks that a component already on its target comes through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/core/SmoothDamp.h"

namespace {

using platform::Vec3;

struct SmoothDampCase {
  const char* what;
  Vec3 current;
  Vec3 target;
  Vec3 velocity;
  float smoothTime;
  float deltaTime;
  Vec3 result;
  Vec3 velocityAfter;
};

// Expected values worked out by hand from the step's definition.
const SmoothDampCase CASES[] = {
    {"no time passes: nothing moves, the velocity is kept",
     {3, -2, 0.5f},
     {1, 4, 0},
     {0.5f, 0, 0},
     0.05f,
     0,
     {3, -2, 0.5f},
     {0.5f, 0, 0}},
    {"a smooth time below 0.0001 counts as 0.0001",
     {0, 0, 0},
     {10, 0, 0},
     {0, 0, 0},
     0,
     0.02f,
     {9.9997347f, 0, 0},
     {5.2919849f, 0, 0}},
    {"a step that would pass the target stops on it",
     {0, 0, 0},
     {1, 0, 0},
     {100, 0, 0},
     0.05f,
     0.02f,
     {1, 0, 0},
     {0, 0, 0}},
    {"an ordinary step towards the target",
     {4, 0, 0},
     {0, 0, 0},
     {0, 0, 0},
     0.05f,
     0.02f,
     {3.2322942f, 0, 0},
     {-57.463008f, 0, 0}},
    {"a component already on its target stays put",
     {2, -3.7f, 0},
     {7, -3.7f, 0},
     {0, 0, 0},
     0.05f,
     0.02f,
     {2.9596322f, -3.7f, 0},
     {71.82876f, 0, 0}},
};

TEST(SmoothDamp, FollowsTheStep) {
  for (const SmoothDampCase& c : CASES) {
    SCOPED_TRACE(c.what);
    // A copy, since the step writes to it and the table is const.
    Vec3 velocity = c.velocity;
    const Vec3 result = platform::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime);
    EXPECT_NEAR(result.x, c.result.x, 1e-4f);
    EXPECT_NEAR(result.y, c.result.y, 1e-4f);
    EXPECT_NEAR(result.z, c.result.z, 1e-4f);
    // Expected speeds reach about 72, far above the positions, so their tolerance is wider.
    EXPECT_NEAR(velocity.x, c.velocityAfter.x, 1e-3f);
    EXPECT_NEAR(velocity.y, c.velocityAfter.y, 1e-3f);
    EXPECT_NEAR(velocity.z, c.velocityAfter.z, 1e-3f);
  }
}

// The hero's vertical speed goes through the step as its own target: it must come
// out bit for bit, or gravity would be smoothed.
TEST(SmoothDamp, PassesAComponentOnItsTargetThroughExactly) {
  for (float vy : {-3.7f, 0.1f, -12.345678f, 1e-7f}) {
    Vec3 velocity;
    const Vec3 result = platform::SmoothDamp({5, vy, 0}, {-2, vy, 0}, velocity, 0.05f, 0.02f);
    // Compared exactly, unlike the table. x has 7 units to cover, so a real step is taken while y
    // stays put.
    EXPECT_EQ(result.y, vy);
    EXPECT_EQ(velocity.y, 0.0f);
  }
}

}  // namespace
