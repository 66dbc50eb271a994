/*
 * Runs one melee enemy through its whole behaviour: sensing the hero, chasing, patrolling,
 * striking, being hit and dying. Tests place the hero, a blade or an arrow by hand, let physics
 * steps pass, then read the enemy's flags, position, animation and health. Nothing reacts until a
 * step has run, so each placement is followed by steps before the checks. Many tests set walkSpeed
 * to 0 to keep the distances they chose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/EnemyWorld.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"

namespace {

using cavekey::testing::EnemyWorld;
using game::ENEMY_STATE;
using platform::AnimationState;
using platform::GameObject;

constexpr float ENEMY_X = 10;

struct MeleeEnemy : ::testing::Test {
  // The markers lie 4 to each side, at 6 and 14. The hero waits at -50, too far off to be noticed,
  // so the enemy patrols until a test brings the hero closer.
  MeleeEnemy() { world.AddMelee(ENEMY_X, ENEMY_X - 4, ENEMY_X + 4); }
  game::EnemyManager& enemy() { return *world.melee.manager; }
  float X() { return world.melee.object->transform().position().x; }
  // Times (from now) at which attacks start over the given seconds.
  std::vector<float> AttackStarts(float seconds, const std::function<void(float)>& at = {}) {
    std::vector<float> starts;
    // An attack already under way when the call begins is not reported; only a change from not
    // attacking to attacking counts.
    bool was = enemy().isAttacking();
    // Rounded rather than truncated, since a quotient that lands just under a whole number would
    // otherwise lose the last step.
    for (int step = 1; step <= static_cast<int>(std::lround(seconds / EnemyWorld::STEP)); ++step) {
      world.Steps(1);
      const float t = static_cast<float>(step) * EnemyWorld::STEP;
      if (enemy().isAttacking() && !was) starts.push_back(t);
      was = enemy().isAttacking();
      // Runs after the step was sampled, so whatever the callback puts into the world is first met
      // in the following step.
      if (at) at(t);
    }
    return starts;
  }
  void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
    // A fatal failure here leaves only this helper, which is enough to keep the loop from reading
    // past the end of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.025f) << "attack " << i;
  }
  EnemyWorld world;
};

TEST_F(MeleeEnemy, SensesReachAndChaseBySquaredDistance) {
  struct Case {
    const char* what;
    float dx, dy;
    bool reach, close;
  };
  // Which way a close hero is chased shows in the walk (next test).
  const Case cases[] = {
      {"within reach", 2.9f, 0, true, false},
      {"exactly 3 away: chased, not struck", 3, 0, false, true},
      {"exactly 3 away on its -x side", -3, 0, false, true},
      {"squared distance exactly 45: patrols", 6, 3, false, false},
      {"just inside 45", 5.9f, 3, false, true},
      {"straight above", 0, 4, false, true},
  };
  // Standing still keeps each offset exact. Reach needs a squared distance below 9 and chasing one
  // below 45: 5.9 and 3 give 34.81 + 9 = 43.81, which is close, while 6 and 3 give exactly 45,
  // which is not.
  world.melee.manager->walkSpeed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.PutHero(ENEMY_X + c.dx, EnemyWorld::AIR_Y + c.dy);
    world.Steps(2);
    EXPECT_EQ(enemy().canAttackPlayer, c.reach);
    EXPECT_EQ(enemy().isPlayerClose, c.close);
  }
}

TEST_F(MeleeEnemy, ChasesTowardTheHeroAndStandsWhenTheHeroIsAboveOrBelow) {
  struct Case {
    const char* what;
    float dx, dy, move;  // move: expected x change over one second
    bool facingRight;
  };
  const Case cases[] = {
      {"hero on the right", 5, 0, 1, true},      {"hero on the left", -5, 0, -1, false},
      {"hero straight above", 0, 5, 0, false},   {"hero as far above as beside", 4, 4, 0, false},
      {"hero in reach: stands", 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.melee.object->transform().SetPosition({ENEMY_X, EnemyWorld::AIR_Y, 0});
    // Every case starts out facing left, so facing right at the end can only come from the chase.
    world.melee.rig->SetDirection({-1, 0});
    world.PutHero(ENEMY_X + c.dx, EnemyWorld::AIR_Y + c.dy);
    world.Steps(1);
    world.PutHero(ENEMY_X + c.dx, EnemyWorld::AIR_Y + c.dy);
    // Read after one step, so the enemy's first reaction to the new hero position falls outside
    // the measured second. At 1 unit/s a hero 5 away is still about 4 away at the end, beyond
    // reach, so the chase lasts the whole time.
    const float start = X();
    world.Seconds(1);
    // The hero is moved along so the distance stays.
    EXPECT_NEAR(X() - start, c.move, 0.05f);
    EXPECT_EQ(world.melee.rig->facingRight(), c.facingRight);
  }
}

TEST_F(MeleeEnemy, PatrolsBetweenItsMarkersAndWalksInPlaceAtSpeedZero) {
  // Starts walking left from 10; markers at 6 and 14; 1 unit/s.
  world.Seconds(3);
  // canGoForward is false while it walks left and true while it walks right. From 10 it is at 7
  // after 3 s, reaches 6 after 4 s and is back at 7 after 5 s.
  EXPECT_NEAR(X(), 7, 0.05f);
  EXPECT_FALSE(enemy().canGoForward);
  EXPECT_EQ(world.melee.anim->state(), AnimationState::WALK);
  world.Seconds(2);
  EXPECT_NEAR(X(), 7, 0.1f) << "turned at 6 and came back";
  EXPECT_TRUE(enemy().canGoForward);
  EXPECT_TRUE(world.melee.rig->facingRight());
  EXPECT_EQ(enemy().enemyState, ENEMY_STATE::WALKING);

  enemy().walkSpeed = 0;
  const float at = X();
  world.Seconds(1);
  EXPECT_EQ(X(), at);
  EXPECT_EQ(world.melee.anim->state(), AnimationState::WALK);
}

TEST_F(MeleeEnemy, BeyondTheMarkerItWalksOnTowardItAndTurnsAtOnceFromTheFarSide) {
  // Past the right marker while walking left: it keeps walking left.
  world.melee.object->transform().SetPosition({ENEMY_X + 6, EnemyWorld::AIR_Y, 0});
  world.Seconds(0.5f);
  EXPECT_FALSE(enemy().canGoForward);
  EXPECT_LT(X(), ENEMY_X + 6);
  // Past the left marker while walking left: it turns right at once.
  world.melee.object->transform().SetPosition({ENEMY_X - 6, EnemyWorld::AIR_Y, 0});
  // At 4 it is already beyond the marker at 6 on the side it is heading for, so it turns without
  // first having to come back into its range.
  world.Steps(2);
  EXPECT_TRUE(enemy().canGoForward);
}

TEST_F(MeleeEnemy, StrikesAboutOnceASecondInReachAndAtOnceOnReturn) {
  enemy().walkSpeed = 0;
  world.PutHero(ENEMY_X - 2);
  // Starts lie 1.02 s apart, a little more than the one-second attack, so the fourth at 3.08 s
  // still fits into the 3.1 s window.
  ExpectTimes(AttackStarts(3.1f), {0.02f, 1.04f, 2.06f, 3.08f});
  EXPECT_EQ(enemy().enemyState, ENEMY_STATE::ATTACKING);
  EXPECT_EQ(world.melee.anim->action(), platform::RigAnimator::Action::SLASH);

  // Out of reach for a moment, then straight back: the next step strikes again.
  world.Seconds(0.3f);
  // 3.5 away is 12.25 squared: out of reach, yet close enough to be chased. The attack begun at
  // 3.08 s is dropped here long before its second is over.
  world.PutHero(ENEMY_X - 3.5f);
  world.Steps(2);
  EXPECT_FALSE(enemy().isAttacking());
  world.PutHero(ENEMY_X - 2);
  ExpectTimes(AttackStarts(0.1f), {0.04f});
}

TEST_F(MeleeEnemy, AnArrowDuringAnAttackStartsASecondCycle) {
  enemy().walkSpeed = 0;
  world.PutHero(ENEMY_X - 2);
  const auto starts = AttackStarts(2.1f, [&](float t) {
    // The tolerance picks out the single step at 0.2 s, so exactly one arrow is added.
    if (std::abs(t - 0.2f) < 0.001f) world.AddHeroThing("Arrow", ENEMY_X);
  });
  // The arrow's routine frees the enemy at 0.7 s, the attack's own at 1.0 s; from then on
  // two cycles run side by side.
  ExpectTimes(starts, {0.02f, 0.76f, 1.04f, 1.78f, 2.06f});
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 50);
}

TEST_F(MeleeEnemy, SwordBlowsCountWhileSwungAndEachRoutineRunsItsOwnTime) {
  enemy().walkSpeed = 0;
  world.PutHero(ENEMY_X - 30);
  GameObject& blade = world.AddHeroThing("PlayerWeapon", ENEMY_X - 5);
  // The blade is first taken out of the body for a step, so that moving it back counts as a new
  // entry. The attack flag is set before that entry, because a blow is judged when the blade
  // arrives.
  auto swingInto = [&](bool swung) {
    blade.transform().SetPosition({ENEMY_X - 5, EnemyWorld::AIR_Y, 0});
    world.Steps(1);
    world.hero->isAttackPressed = swung;
    blade.transform().SetPosition({ENEMY_X, EnemyWorld::AIR_Y, 0});
    world.Steps(1);
  };
  swingInto(false);
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 100) << "a blade at rest is no blow";
  EXPECT_FALSE(world.ts.log().Contains("PlayerWeapon"));

  swingInto(true);
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 75);
  EXPECT_TRUE(enemy().isGettingHit());
  EXPECT_EQ(enemy().enemyState, ENEMY_STATE::HITTED);
  EXPECT_TRUE(world.melee.anim->hitPlaying());
  EXPECT_TRUE(world.ts.log().Contains("PlayerWeapon"));
  EXPECT_TRUE(world.ts.log().Contains("Current health: 75"));
  // A second blow 0.3 s later: the first routine frees it 0.5 s after the first blow.
  world.Seconds(0.26f);
  swingInto(true);
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 50);
  // Now about 0.4 s after the first blow and 0.1 s after the second. In another 0.1 s the first
  // routine ends the hit state, although the second blow is then only 0.2 s old.
  world.Seconds(0.1f);
  EXPECT_TRUE(enemy().isGettingHit());
  world.Seconds(0.1f);
  EXPECT_FALSE(enemy().isGettingHit());
}

// The blade and an arrow each touch the body and the club's trigger in the same step.
TEST_F(MeleeEnemy, OneBladeOrArrowCountsOnceThroughEveryColliderItTouches) {
  enemy().walkSpeed = 0;
  world.PutHero(ENEMY_X - 30);
  world.Steps(1);
  const platform::Vec3 club = world.melee.leftWeapon->transform().position();
  world.hero->isAttackPressed = true;
  GameObject& blade = world.AddHeroThing("PlayerWeapon", club.x, club.y);
  // Wide enough to cover the body and the club together. Counting per collider would take 25 twice
  // and leave 50 instead of 75; the arrow below would likewise leave -25 instead of 25.
  blade.GetComponent<platform::BoxCollider>()->SetSize({3, 3});
  world.Steps(2);
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 75);
  GameObject& arrow = world.AddHeroThing("Arrow", club.x, club.y);
  arrow.GetComponent<platform::BoxCollider>()->SetSize({3, 3});
  world.Steps(2);
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 25);
}

TEST_F(MeleeEnemy, DiesAtNoHealthAndIgnoresEverythingAfter) {
  enemy().walkSpeed = 0;
  world.PutHero(ENEMY_X - 30);
  // Set before the first step, so a single arrow worth 50 brings health to exactly 0, which
  // already counts as dead.
  world.melee.health->fullHealth = 50;
  world.AddHeroThing("Arrow", ENEMY_X);
  world.Steps(2);
  EXPECT_TRUE(enemy().isDead());
  EXPECT_EQ(enemy().enemyState, ENEMY_STATE::DEAD);
  EXPECT_TRUE(world.melee.anim->dead());
  EXPECT_EQ(world.melee.body->constraints(), platform::Body::FREEZE_ALL);
  EXPECT_TRUE(world.melee.capsule->isTrigger());
  for (GameObject* weapon : {world.melee.leftWeapon, world.melee.rightWeapon}) {
    EXPECT_FALSE(weapon->GetComponent<platform::PolygonCollider>()->enabled());
  }
  // Has to be checked before the late arrow is added, since that one carries the same name.
  EXPECT_EQ(world.CountActive("Arrow(Clone)"), 0);

  GameObject& late = world.AddHeroThing("Arrow", ENEMY_X);
  world.hero->isAttackPressed = true;
  world.AddHeroThing("PlayerWeapon", ENEMY_X);
  world.PutHero(ENEMY_X - 2);
  // Longer than a full strike cycle with the hero within reach, so a living enemy would have
  // struck. As health is not clamped, a counted arrow would show as -50.
  world.Seconds(1.5f);
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 0);
  EXPECT_FALSE(late.destroyRequested()) << "a dead body leaves arrows be";
  EXPECT_FALSE(enemy().isAttacking());
  EXPECT_EQ(world.health->currentHealth, 100);
}

TEST_F(MeleeEnemy, OutsidePlayItStandsFrozenButArrowsStillKill) {
  world.PutHero(ENEMY_X + 5);
  // The chase gets going before the pause, so standing still afterwards is the pause's doing. The
  // arrows are then placed at the position reached, not at ENEMY_X.
  world.Steps(3);
  world.manager->gameState = game::GameState::PAUSED;
  const float at = X();
  const AnimationState pose = world.melee.anim->state();
  world.Seconds(1);
  EXPECT_EQ(X(), at);
  EXPECT_EQ(world.melee.anim->state(), pose);
  for (int i = 0; i < 2; ++i) {
    world.AddHeroThing("Arrow", at);
    world.Steps(2);
  }
  EXPECT_EQ(world.melee.health->getCurrentHealth(), 0);
  EXPECT_TRUE(enemy().isDead());
}

TEST_F(MeleeEnemy, WithoutAHeroItPatrols) {
  world.ts.scene().Destroy(*world.heroObject);
  world.Steps(2);
  const float at = X();
  world.Seconds(1);
  // One second to the left from about 10 ends near 9, well short of the marker at 6, so no turn
  // blurs the distance.
  EXPECT_NEAR(X(), at - 1, 0.05f);
  EXPECT_FALSE(enemy().canAttackPlayer);
  EXPECT_FALSE(enemy().isPlayerClose);
}

}  // namespace
