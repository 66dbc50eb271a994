/*
 * Checks how an enemy loses health to blows and arrows, and what its weapon costs the hero. The
 * first test calls the health component directly, one blow after another; the second needs
 * EnemyWorld, because there the loss comes from boxes meeting during physics steps.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyHealthManager.h"
#include "enemies/EnemyPrimaryWeaponController.h"
#include "enemies/EnemyWorld.h"
#include "platform/physics/BoxCollider.h"

namespace {

using cavekey::testing::EnemyWorld;
using platform::GameObject;

TEST(EnemyHealth, BothReductionsTakeFromWhatIsLeft) {
  struct Case {
    const char* what;
    float full, hit;
    const char* hits;  // m: melee, a: arrow
    float left;
  };
  const Case cases[] = {
      {"one melee hit", 100, 30, "m", 70},        {"melee then arrow", 100, 30, "ma", 20},
      {"no melee damage set", 100, 0, "mm", 100}, {"an arrow on 50 leaves 0", 50, 10, "a", 0},
      {"not clamped", 60, 10, "aa", -40},
  };
  cavekey::testing::TestScene ts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& health = ts.Object(c.what).AddComponent<game::EnemyHealthManager>();
    health.fullHealth = c.full;
    health.hitReducedHealth = c.hit;
    ts.Frames(1);
    EXPECT_EQ(health.getCurrentHealth(), c.full);
    // With a melee damage of 30, "ma" goes 100 - 30 = 70, then 70 - 50 = 20: an arrow takes a flat
    // 50 whatever hitReducedHealth says. Two arrows on 60 give 10, then -40.
    for (const char* h = c.hits; *h; ++h) {
      if (*h == 'm') {
        health.reduceEnemyHealth();
      } else {
        health.ReduceEnemyHealthWithArrow();
      }
    }
    EXPECT_EQ(health.getCurrentHealth(), c.left);
    EXPECT_EQ(health.fullHealth, c.left);
  }
}

// The hit box alone: each entry of the hero's body costs 10, staying inside nothing more,
// and the hero's own weapon nothing.
TEST(EnemyWeapon, EachEntryOfTheHerosBodyCostsTen) {
  EnemyWorld world;
  GameObject& weapon = world.ts.Object("Club");
  weapon.transform().SetPosition({0, EnemyWorld::AIR_Y, 0});
  auto& box = weapon.AddComponent<platform::BoxCollider>();
  box.SetSize({0.5f, 0.5f});
  box.SetTrigger(true);
  weapon.AddComponent<game::EnemyPrimaryWeaponController>();
  world.AddHeroThing("PlayerWeapon", 0.1f);
  world.Steps(2);
  EXPECT_EQ(world.health->currentHealth, 100) << "the hero's blade costs nothing";

  world.PutHero(0.3f);
  world.Seconds(0.5f);
  EXPECT_EQ(world.health->currentHealth, 90) << "one entry, however long it stays";
  EXPECT_TRUE(world.ts.log().Contains("Enter here in collision with enemyweapon"));
  // Only an arrival costs health, so the hero has to be away for some steps before it can be hurt
  // again: 100, then 90 on the first entry and 80 on the second.
  world.PutHero(5);
  world.Steps(2);
  world.PutHero(0.3f);
  world.Steps(2);
  EXPECT_EQ(world.health->currentHealth, 80) << "out and in again hurts again";
}

}  // namespace
