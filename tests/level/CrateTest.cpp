#include <gtest/gtest.h>

#include <set>

#include "level/LevelWorld.h"
#include "platform/core/Log.h"
#include "platform/data/LevelRoot.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"

namespace {

using cavekey::testing::HeroWorld;
using cavekey::testing::LevelWorld;
using platform::GameObject;

struct Crates : ::testing::Test {
  Crates() {
    world.AddHero(-5);
    world.Play();
    world.Steps(2);
  }
  // An arrow flying into the crate from its left.
  void Shoot(const LevelWorld::Crate& crate, const std::string& tag = "Arrow") {
    // The arrow starts 1.2 left of the crate's centre, and with half widths of 0.3 and 0.45 that
    // leaves a gap of 0.45 to cross. It flies level because gravity is off, and as a trigger it
    // reports the hit without shoving the crate. The velocity is set last, once body and box are
    // complete.
    GameObject& arrow = world.ts.Object("Shot");
    arrow.tag = tag;
    arrow.transform().SetPosition(crate.root->transform().position() + platform::Vec3{-1.2f, 0, 0});
    auto& body = arrow.AddComponent<platform::Body>();
    body.SetGravityScale(0);
    arrow.AddComponent<platform::BoxCollider>().SetSize({0.6f, 0.1f});
    arrow.GetComponent<platform::BoxCollider>()->SetTrigger(true);
    body.SetVelocity({20, 0});
    world.Steps(6);
  }
  // Whole physics steps until the crate is removed.
  float SecondsUntilGone(const LevelWorld::Crate& c) {
    // The Ref turns false when the crate is destroyed, which the raw pointer in the struct can't
    // show. The 500-step cap ends the loop for a crate that is never removed.
    const platform::Ref<GameObject> crate(c.root);
    int steps = 0;
    for (; crate && steps < 500; ++steps) world.Steps(1);
    return static_cast<float>(steps) * HeroWorld::STEP;
  }
  // All five signs must hold together. The static body matters as much as the trigger box: a box
  // that no longer blocks would let a dynamic body drop through the floor.
  bool Broken(const LevelWorld::Crate& c) {
    return c.box->isTrigger() && c.body->bodyType() == platform::BodyType::STATIC && c.generator->activeSelf() &&
           c.explosion->activeSelf() && c.anim->enabled();
  }
  LevelWorld world;
};

TEST_F(Crates, ArrowsTakeFiftyEachAndTheSecondBreaksTheCrate) {
  const LevelWorld::Crate crate = world.AddCrate(3);
  world.Steps(2);
  Shoot(crate);
  EXPECT_EQ(crate.controller->health(), 50);
  EXPECT_EQ(world.CountActive("Shot"), 0) << "the arrow is used up";
  EXPECT_FALSE(crate.box->isTrigger());
  EXPECT_FALSE(crate.generator->activeSelf());
  EXPECT_FALSE(crate.anim->enabled());
  Shoot(crate);
  EXPECT_EQ(crate.controller->health(), 0);
  EXPECT_TRUE(Broken(crate));
}

TEST_F(Crates, EnemyArrowsAndOtherTriggersDoNoHarm) {
  const LevelWorld::Crate crate = world.AddCrate(3);
  world.Steps(2);
  for (const char* tag : {"EnemyArrow", "CoinTag", ""}) Shoot(crate, tag);
  EXPECT_EQ(crate.controller->health(), 100);
  // Harmless arrows aren't used up, so all three shots are still in the scene.
  EXPECT_EQ(world.CountActive("Shot"), 3);
}

// A blade resting in the crate counts once per physics step, and only while the attack
// flag is up; every collider in the trigger is logged whatever its tag.
TEST_F(Crates, ABladeHitsOnEveryStepItTouchesWhileTheAttackIsOn) {
  struct Case {
    const char* tag;
    bool attacking;
    float health;
  };
  for (const Case& c :
       {Case{"PlayerWeapon", false, 100}, Case{"PrimaryWeapon", true, 100}, Case{"PlayerWeapon", true, 50}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.attacking ? " attacking" : " resting"));
    const LevelWorld::Crate crate = world.AddCrate(3);
    GameObject& blade = world.ts.Object("Blade");
    blade.tag = c.tag;
    // The blade waits far away at x = 20 until the attack flag and the log mark are set, so its
    // first contact with the crate falls inside the measured steps.
    blade.transform().SetPosition({20, 0.5f, 0});
    blade.AddComponent<platform::Body>().SetBodyType(platform::BodyType::KINEMATIC);
    blade.AddComponent<platform::BoxCollider>().SetTrigger(true);
    world.Steps(2);
    world.hero->isAttackPressed = c.attacking;
    const size_t mark = world.LogMark();
    blade.transform().SetPosition({2.8f, 0.5f, 0});
    // One step to enter, then one step of stay.
    world.Steps(2);
    world.hero->isAttackPressed = false;
    // In the attacking case two steps cost only one hit, 100 - 50 = 50: entering the trigger does
    // no damage, the stay does.
    EXPECT_EQ(crate.controller->health(), c.health);
    EXPECT_GE(world.LinesSince(mark, std::string("Collider tag: ") + c.tag), 1);
    EXPECT_EQ(world.LinesSince(mark, "Enter here in colliding with crate"), c.health < 100 ? 1 : 0);
    // Blade and crate both go before the next case, which puts a new crate at the same x = 3 and
    // expects it to start from full health.
    world.scene().Destroy(blade);
    world.scene().Destroy(*crate.root);
    world.Steps(1);
  }
}

TEST_F(Crates, ABrokenCrateLetsTheHeroThroughAndStaysWhereItWasWhenTheGroundGoes) {
  // The ledge is centred at 1.5 and 1 tall, so its top is at y = 2, just where the first crate's
  // bottom is placed.
  GameObject& ledge = world.ts.Object("Ledge");
  ledge.transform().SetPosition({3, 1.5f, 0});
  ledge.AddComponent<platform::BoxCollider>().SetSize({2, 1});
  const LevelWorld::Crate crate = world.AddCrate(3, 2);
  const LevelWorld::Crate onFloor = world.AddCrate(-2);
  world.Steps(10);
  const platform::Vec3 rest = crate.root->transform().position();
  Shoot(crate);
  Shoot(crate);
  // The ledge goes only after the second shot, when the crate is already static; an intact crate
  // would simply fall with it.
  world.scene().Destroy(ledge);
  Shoot(onFloor);
  Shoot(onFloor);
  world.Seconds(0.5f);
  EXPECT_NEAR(crate.root->transform().position().y, rest.y, 0.01f);
  // The hero runs from x = -5 through the broken crate at -2.
  world.Walk(40);
  // The broken crate spans -2.45 to -1.55, so a hero beyond -1 has passed its right edge.
  EXPECT_GT(world.heroObject->transform().position().x, -1.0f);
}

// One chain of 0.1 steps every 0.2 s ends ten steps later, just after 2.0 s; later hits
// each add a chain on the same opacity and no coins.
TEST_F(Crates, TheFadeTakesTwoSecondsAndRepeatsOnlySpeedItUp) {
  const LevelWorld::Crate once = world.AddCrate(3);
  const LevelWorld::Crate often = world.AddCrate(8);
  world.Steps(2);
  Shoot(once);
  Shoot(once);
  EXPECT_FLOAT_EQ(once.sprite->color.a, 1);
  // Counting starts after the six steps of the second shot, and the fade has used part of them,
  // hence a bound a little under 2.0.
  EXPECT_GT(SecondsUntilGone(once), 1.9f);

  Shoot(often);
  Shoot(often);
  // The wait lets the burst finish, so that coins appearing later could only come from a second
  // burst.
  world.Seconds(0.3f);
  const int coins = world.CountCoins();
  ASSERT_GE(coins, 3);
  Shoot(often);
  Shoot(often);
  // Health isn't clamped at zero: four hits of 50 give 100 - 200 = -100, and each hit past the
  // second still starts a fade chain. Three chains together take about 0.3 of opacity every 0.2 s,
  // so the rest is gone in under 0.9 s.
  EXPECT_EQ(often.controller->health(), -100);
  EXPECT_LT(SecondsUntilGone(often), 0.9f);
  EXPECT_EQ(world.CountCoins(), coins) << "the generator bursts once";
}

TEST_F(Crates, BurstsHoldThreeToNineCoinsThrownUpAndSideways) {
  // Coins that touch nothing keep their launch speed.
  for (int layer = 0; layer < 32; ++layer) platform::Physics::SetLayerCollision(LevelWorld::COIN_LAYER, layer, false);
  std::set<int> counts;
  std::set<int> sideways;
  std::set<int> upwards;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the 40 bursts repeatable, so the exact extremes checked below are stable.
    world.scene().random().Seed(seed);
    const LevelWorld::Crate crate = world.AddCrate(3);
    world.Steps(1);
    crate.generator->SetActive(true);
    world.Seconds(0.24f);
    const auto coins = world.Coins();
    counts.insert(static_cast<int>(coins.size()));
    for (GameObject* coin : coins) {
      const platform::Vec2 v = coin->GetComponent<platform::Body>()->velocity();
      // The cast cuts toward zero: 15.7 is recorded as 15 and -14.6 as -14, and everything between
      // -1 and 1 lands on 0.
      upwards.insert(static_cast<int>(v.y));
      sideways.insert(static_cast<int>(v.x));
      world.scene().Destroy(*coin);
    }
    world.scene().Destroy(*crate.root);
    world.Steps(1);
  }
  EXPECT_EQ(*counts.begin(), 3);
  EXPECT_EQ(*counts.rbegin(), 9);
  EXPECT_EQ(*upwards.begin(), 6);
  EXPECT_EQ(*upwards.rbegin(), 15);
  EXPECT_EQ(*sideways.begin(), -14);
  EXPECT_EQ(*sideways.rbegin(), 13);
  EXPECT_TRUE(sideways.count(0));
  // The layer table is static and outlives this fixture; without the reset, coins in later tests
  // would pass through the hero and the floor.
  platform::Physics::ResetLayerCollisions();
}

TEST_F(Crates, CoinsLandInTheCratesLevelSoTheyLeaveWithIt) {
  GameObject& level = world.ts.Object("level-1");
  level.AddComponent<platform::LevelRoot>();
  const LevelWorld::Crate crate = world.AddCrate(3);
  // The crate joins the level before its generator is activated, so the level is already above it
  // when the coins are made.
  crate.root->transform().SetParent(&level.transform());
  world.Steps(1);
  crate.generator->SetActive(true);
  world.Seconds(0.24f);
  ASSERT_GE(world.CountCoins(), 3);
  for (GameObject* coin : world.Coins()) EXPECT_EQ(coin->transform().parent(), &level.transform());
  // Only the level is switched off. Its coins drop out of the count because Coins() asks for
  // activity in the hierarchy.
  level.SetActive(false);
  EXPECT_EQ(world.CountCoins(), 0);
}

// The hero walks into a coin that hangs at chest height: it blocks for a second, then
// gives way and is taken.
TEST_F(Crates, ACoinIsSolidForASecondThenFrozenAndCollectable) {
  GameObject& coin = world.AddCoin({-3.7f, 0.9f}, true);
  world.Walk(45);
  EXPECT_FALSE(coin.GetComponent<platform::CircleCollider>()->isTrigger());
  EXPECT_TRUE(coin.activeSelf()) << "bumping into a solid coin takes nothing";
  EXPECT_LT(world.heroObject->transform().position().x, -3.7f);
  EXPECT_EQ(world.manager->coinCount(), 0);
  // The first 45 steps end before the coin's solid second is over; these ten carry the hero past
  // that moment and into the coin.
  world.Walk(10);
  EXPECT_EQ(world.manager->coinCount(), 1);
  EXPECT_EQ(world.CountActive("Coin"), 0);
}

// Nothing takes a coin in its first second, neither the hero's body nor the sword's
// trigger (which used to take a hanging coin within a third of a second); after it, the
// one that touches it takes it, once. A crate's coin is a thrown, dynamic one, stopped
// here where the hero meets it.
TEST_F(Crates, NoBodyOrBladeTakesACoinInItsFirstSecondAfterItBothDoOnce) {
  struct Case {
    const char* what;
    bool hanging;
    bool blade;  // the coin lies in the sword's box, beyond the body; else the hero walks into it
  };
  const Case cases[] = {
      {"hanging, body", true, false},
      {"hanging, sword", true, true},
      {"from a crate, body", false, false},
      {"from a crate, sword", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelWorld w;
    w.AddHero(-5);
    w.Play();
    w.Steps(2);
    auto& blade = w.rightWeapon->AddComponent<platform::BoxCollider>();
    blade.SetSize({1.2f, 0.6f});
    blade.SetTrigger(true);
    w.Steps(1);
    const platform::Vec2 at =
        c.blade ? w.rightWeapon->transform().TransformPoint({0.5f, 0, 0}).xy() : platform::Vec2{-3.7f, 0.9f};
    GameObject& coin = w.AddCoin(at, c.hanging);
    const platform::Ref<GameObject> alive(coin);
    w.Steps(1);
    coin.GetComponent<platform::Body>()->SetVelocity({0, 0});
    if (c.blade) {
      w.Steps(45);
    } else {
      w.Walk(45);
    }
    EXPECT_TRUE(alive) << "a solid coin is taken by nothing";
    EXPECT_EQ(w.manager->coinCount(), 0);
    if (c.blade) {
      w.Steps(10);
    } else {
      w.Walk(10);
    }
    EXPECT_FALSE(alive);
    w.Steps(10);
    EXPECT_EQ(w.manager->coinCount(), 1);
  }
}

TEST_F(Crates, AHangingCoinIsNotThrown) {
  GameObject& coin = world.AddCoin({2, 3}, true);
  world.Steps(10);
  EXPECT_EQ(coin.GetComponent<platform::Body>()->velocity(), platform::Vec2(0, 0));
  EXPECT_EQ(coin.transform().position().y, 3);
}

TEST_F(Crates, FadesBurstsAndFreezesWaitWhilePaused) {
  const LevelWorld::Crate crate = world.AddCrate(3);
  world.Steps(2);
  Shoot(crate);
  Shoot(crate);
  world.scene().SetTimeScale(0);
  const float opacity = crate.controller->fadeOpacity();
  const int coins = world.CountCoins();
  for (int i = 0; i < 200; ++i) world.Frame();
  EXPECT_EQ(crate.controller->fadeOpacity(), opacity);
  EXPECT_EQ(world.CountCoins(), coins);
  world.scene().SetTimeScale(1);
  // 2.2 s covers the whole two-second fade, and also the burst plus the one second after which
  // each coin becomes a trigger.
  world.Seconds(2.2f);
  EXPECT_EQ(world.CountActive("Crate"), 0);
  for (GameObject* coin : world.Coins()) EXPECT_TRUE(coin->GetComponent<platform::CircleCollider>()->isTrigger());
}

}  // namespace
