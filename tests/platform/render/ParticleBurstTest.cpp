/*
 * Activates a particle effect in a test scene, steps frames and inspects the live particles.
 * Activation throws the whole burst at once; frames then move the particles and retire them. The
 * frame counts rest on 60 frames a second, as the gravity test's 15 frames for a quarter of a
 * second show.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleBurst.h"
#include "support/TestScene.h"

namespace platform {
namespace {

class ParticleBurstTest : public testing::Test {
 protected:
  // An explosion effect as levels hold it: inactive until something activates it.
  ParticleBurstTest() { effect.transform().SetPosition({2, 3, 0}); }
  static GameObject& Inactive(GameObject& o) {
    o.SetActive(false);
    return o;
  }
  static ParticleBurst& Configure(ParticleBurst& b) {
    b.count = 12;
    b.lifetime = 0.5f;
    // Without variation all particles die together, so the count goes straight from 12 to 0.
    b.lifetimeVariation = 0;
    b.speedMin = 2;
    b.speedMax = 3;
    return b;
  }

  cavekey::testing::TestScene ts;
  // Members initialise in this order, so the object is already inactive when the component is
  // added and adding it throws no burst.
  GameObject& effect = Inactive(ts.Object("Explosion"));
  ParticleBurst& burst = Configure(effect.AddComponent<ParticleBurst>());
};

TEST_F(ParticleBurstTest, BurstsOnlyWhenActivated) {
  ts.Frames(20);
  EXPECT_EQ(burst.aliveCount(), 0);

  effect.SetActive(true);
  // Counted before any frame has run, so the particles are still at the effect's position.
  ASSERT_EQ(burst.aliveCount(), 12);
  for (const auto& p : burst.particles()) {
    EXPECT_EQ(p.position, (Vec2{2, 3}));
    EXPECT_GE(p.velocity.Length(), 2 - 1e-4f);
    EXPECT_LE(p.velocity.Length(), 3 + 1e-4f);
  }

  // Staying active throws nothing more; the burst dies out after its lifetime.
  ts.Frames(20);
  // 20 frames are a third of a second, inside the half-second lifetime; 12 more make about 0.53
  // and end it.
  EXPECT_EQ(burst.aliveCount(), 12);
  ts.Frames(12);
  EXPECT_EQ(burst.aliveCount(), 0);
  ts.Frames(60);
  EXPECT_EQ(burst.aliveCount(), 0);

  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_EQ(burst.aliveCount(), 12);
}

TEST_F(ParticleBurstTest, GravityPullsParticlesDown) {
  // With no speed of their own the particles fall straight down, from 3 to about 2.69 in a quarter
  // of a second.
  burst.speedMin = burst.speedMax = 0;
  effect.SetActive(true);
  ts.Frames(15);
  for (const auto& p : burst.particles()) {
    EXPECT_FLOAT_EQ(p.position.x, 2);
    // Stepped motion falls a little further than the exact 3 - g t^2 / 2.
    EXPECT_NEAR(p.position.y, 3 - 0.5f * 9.81f * 0.25f * 0.25f, 0.05f);
  }
}

TEST(ParticleBurst, SameSeedSameBurst) {
  const auto run = [] {
    cavekey::testing::TestScene ts;
    GameObject& effect = ts.Object("Explosion");
    effect.SetActive(false);
    ParticleBurst& burst = effect.AddComponent<ParticleBurst>();
    effect.SetActive(true);
    ts.Frames(10);
    // The lambda returns by value, so the particles are copied out before their scene is
    // destroyed.
    return burst.particles();
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_EQ(first[i].life, second[i].life);
  }
  // Not all the same direction.
  EXPECT_NE(first[0].velocity, first[1].velocity);
}

}  // namespace
}  // namespace platform
