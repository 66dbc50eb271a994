/*
 * Checks when and where an enemy archer shoots, and how hits and death change that. The fixture
 * puts one archer in an EnemyWorld, and tests move the hero or add weapons while the world is
 * stepped. Shots turns the arrows that appear into a list of times and sides, which Expect
 * compares with the wanted one. Times count from the call to Shots, so the hero is normally placed
 * just before it. Actions in the middle of a run go through its callback, usually wrapped in At.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "enemies/EnemyWorld.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"

namespace {

using cavekey::testing::EnemyWorld;
using platform::GameObject;

constexpr float ARCHER_X = 10;
constexpr float ZONE = 6;
constexpr float IN_RIGHT = ARCHER_X + 3;
constexpr float IN_LEFT = ARCHER_X - 3;
// At x = 40, far past the right zone, which ends around 16.
constexpr float AWAY = ARCHER_X + 30;

struct Shot {
  float time;
  bool left;
};

struct Archer : ::testing::Test {
  Archer() {
    world.AddArcher(ARCHER_X, ZONE);
    world.Steps(1);
  }
  game::EnemyWithBowController& archer() { return *world.archer.controller; }
  // Arrows made over the given seconds, with the time of each; `at` runs after every step.
  std::vector<Shot> Shots(float seconds, const std::function<void(float)>& at = {}) {
    std::vector<Shot> shots;
    // Starting from the present counts keeps arrows made before the call out of the list.
    int right = world.EnemyArrows(false), left = world.EnemyArrows(true);
    // Rounded, because a float division that lands just under a whole number would otherwise lose
    // the last step.
    for (int step = 1; step <= static_cast<int>(std::lround(seconds / EnemyWorld::STEP)); ++step) {
      world.Steps(1);
      // Worked out from the step number, so rounding errors don't add up over a long run and At
      // can match it closely.
      const float t = static_cast<float>(step) * EnemyWorld::STEP;
      for (; world.EnemyArrows(false) > right; ++right) shots.push_back({t, false});
      for (; world.EnemyArrows(true) > left; ++left) shots.push_back({t, true});
      // Runs after the step's arrows are noted, so what it changes can only show from the next
      // step on.
      if (at) at(t);
    }
    return shots;
  }
  void Expect(const std::vector<Shot>& got, const std::vector<Shot>& want) {
    // A wrong count ends the comparison here, which keeps the loop from reading past the shorter
    // list. It leaves only this helper; the test itself goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].time, want[i].time, 0.05f) << "arrow " << i;
      EXPECT_EQ(got[i].left, want[i].left) << "arrow " << i;
    }
  }
  // `when` has to lie within a millisecond of a step's time, or `act` is not run at all.
  void At(float when, float t, const std::function<void()>& act) {
    if (std::abs(t - when) < 0.001f) act();
  }
  EnemyWorld world;
};

TEST_F(Archer, ZonesAreAsWideAsTheLevelSaysAndReportTheHero) {
  struct Case {
    const char* what;
    float x, y;
    bool left, right;
  };
  const Case cases[] = {
      {"right zone", IN_RIGHT, 0, false, true},
      {"left zone", IN_LEFT, 0, true, false},
      {"just over the archer: both", ARCHER_X, 1.7f, true, true},
      {"beyond the right zone", ARCHER_X + ZONE + 1, 0, false, false},
      {"beyond the left zone", ARCHER_X - ZONE - 1, 0, false, false},
  };
  // The cases share one world and run in order, so moving from the right zone to the left one also
  // produces the exit message checked at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.PutHero(c.x, EnemyWorld::AIR_Y + c.y);
    world.Steps(2);
    EXPECT_EQ(world.archer.left->isPlayerOnLeft, c.left);
    EXPECT_EQ(world.archer.right->isPlayerOnRight, c.right);
  }
  EXPECT_TRUE(world.ts.log().Contains("Enter here in is player on left"));
  EXPECT_TRUE(world.ts.log().Contains("Exit here in is player on right"));
}

struct Cadence {
  const char* name;
  float x, y;
  bool left;
};

// Archer is already a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ArcherCadence : public Archer, public ::testing::WithParamInterface<Cadence> {};

TEST_P(ArcherCadence, ShootsAt2Point2ThenEveryTwoSecondsTowardTheHero) {
  const Cadence& c = GetParam();
  world.PutHero(c.x, EnemyWorld::AIR_Y + c.y);
  // 6.5 s has room for three arrows; a fourth would come at about 8.24 s. The wanted 2.24 s is the
  // nominal 2.2 s as it shows up in steps, and Expect allows 0.05 s either way.
  Expect(Shots(6.5f), {{2.24f, c.left}, {4.24f, c.left}, {6.24f, c.left}});
  EXPECT_EQ(world.archer.rig->facingRight(), !c.left);
  EXPECT_EQ(world.archer.rig->weaponType(), platform::WeaponType::Bow);
  EXPECT_EQ(world.archer.anim->action(), platform::RigAnimator::Action::BOW_SHOT);
}

INSTANTIATE_TEST_SUITE_P(Sides, ArcherCadence,
                         ::testing::Values(Cadence{"Right", IN_RIGHT, 0, false}, Cadence{"Left", IN_LEFT, 0, true},
                                           Cadence{"BothZonesRightWins", ARCHER_X, 1.7f, false}),
                         [](const ::testing::TestParamInfo<Cadence>& param) { return std::string(param.param.name); });

// The hero crosses over at 2.1 s, after the shot has begun at 2.0 s but before its arrow is made.
// The arrow still flies left, so the side is settled when the arrow is made.
TEST_F(Archer, AnArrowDueWhenTheHeroChangesZonesGoesToTheNewSide) {
  world.PutHero(IN_RIGHT);
  const auto shots = Shots(2.3f, [&](float t) { At(2.1f, t, [&] { world.PutHero(IN_LEFT); }); });
  Expect(shots, {{2.24f, true}});
}

TEST_F(Archer, OneMoreArrowAfterTheHeroLeavesAndShootsAgainOnReturn) {
  world.PutHero(IN_RIGHT);
  const auto shots = Shots(8, [&](float t) {
    At(1.0f, t, [&] { world.PutHero(AWAY); });
    At(5.0f, t, [&] { world.PutHero(IN_RIGHT); });
  });
  Expect(shots, {{2.24f, false}, {7.26f, false}});
}

// The first chain keeps its times of 2.24 and 4.24 s, and the second adds 3.76 and 5.76 s. The run
// ends at 6 s, before the first chain's next arrow at about 6.24 s.
TEST_F(Archer, AnArrowHitStartsASecondChainBesideTheFirst) {
  world.PutHero(IN_RIGHT);
  const auto shots = Shots(6, [&](float t) { At(0.5f, t, [&] { world.AddHeroThing("Arrow", ARCHER_X); }); });
  // The hit frees the archer 1.5 s in; the second chain shoots 2.2 s after that.
  Expect(shots, {{2.24f, false}, {3.76f, false}, {4.24f, false}, {5.76f, false}});
  EXPECT_EQ(world.archer.health->getCurrentHealth(), 50);
  EXPECT_TRUE(world.ts.log().Contains("Arrow attack"));
  EXPECT_EQ(world.CountActive("Arrow(Clone)"), 0) << "the archer takes the arrow";
}

TEST_F(Archer, SwordBlowsHurtMakeItReelAndCanKill) {
  world.PutHero(AWAY);
  world.hero->isAttackPressed = true;
  GameObject& blade = world.AddHeroThing("PlayerWeapon", ARCHER_X);
  world.Steps(2);
  EXPECT_EQ(world.archer.health->getCurrentHealth(), 75);
  EXPECT_TRUE(world.archer.anim->hitPlaying());
  EXPECT_TRUE(world.ts.log().Contains("Current health: 75"));
  world.Seconds(0.5f);
  EXPECT_EQ(world.archer.health->getCurrentHealth(), 75) << "resting inside is one blow";
  // The blade is taken away for a step and brought back, so each return counts as a new blow.
  // Three blows of 25 take the health from 75 to 0.
  for (int blow = 0; blow < 3; ++blow) {
    blade.transform().SetPosition({AWAY, EnemyWorld::AIR_Y, 0});
    world.Steps(1);
    blade.transform().SetPosition({ARCHER_X, EnemyWorld::AIR_Y, 0});
    world.Steps(1);
  }
  EXPECT_EQ(world.archer.health->getCurrentHealth(), 0);
  EXPECT_TRUE(archer().isDead());
  world.hero->isAttackPressed = false;
}

TEST_F(Archer, DeathStopsEverythingPendingAndLeavesArrowsBe) {
  // Lowered so that a single arrow, which costs 50, is enough to kill.
  world.archer.health->fullHealth = 50;
  world.PutHero(IN_RIGHT);
  // Killed just after the shot at 2.0 s: the arrow due at 2.2 s never comes.
  const auto shots = Shots(5, [&](float t) { At(2.1f, t, [&] { world.AddHeroThing("Arrow", ARCHER_X); }); });
  // The 5 s run also covers 4.24 s, when a chain that survived the death would shoot again.
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(archer().isDead());
  EXPECT_TRUE(world.archer.anim->dead());
  EXPECT_EQ(world.archer.body->constraints(), platform::Body::FREEZE_ALL);
  EXPECT_TRUE(world.archer.object->GetComponent<platform::CapsuleCollider>()->isTrigger());
  // An arrow reaching the dead archer is neither used up nor counted as damage, unlike the one
  // that hits a living archer.
  GameObject& late = world.AddHeroThing("Arrow", ARCHER_X);
  world.Steps(2);
  EXPECT_FALSE(late.destroyRequested());
  EXPECT_EQ(world.archer.health->getCurrentHealth(), 0);
}

TEST_F(Archer, AFailedCopyIsLoggedAndTheChainGoesOn) {
  // With the arrow to copy cleared, the attack at about 2.2 s can't make one. Running to 4.3 s
  // takes the test past the next one due, and the archer must still be attacking then.
  world.archer.controller->arrow = {};
  world.PutHero(IN_RIGHT);
  Shots(4.3f);
  EXPECT_TRUE(world.ts.log().Contains("Error: arrow is not set"));
  EXPECT_TRUE(archer().isAttacking());
}

}  // namespace
