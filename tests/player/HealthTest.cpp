/*
 * Hurts, heals and kills the hero and follows the result through the health manager, the slider,
 * the dead flag and the game state. HurtHero makes the hero the flow's selected player and then
 * hands tagged colliders straight to its handlers: an arrow costs 20, a blow 10, spikes 100, and a
 * health pickup restores 100. Death by arrows or blows fails the level in the next physics step,
 * while spikes fail it at once. The last two tests go further, through a change of level and
 * through real contacts.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "player/CharacterManager.h"
#include "player/HeroWorld.h"
#include "player/PlayerHealthManager.h"

namespace {

using cavekey::testing::HeroWorld;
using platform::GameObject;
using platform::Ref;

// A plain struct without the gtest base, so that a table test can build a fresh hero for each
// case; Wounded adds the base for tests that need just one.
struct HurtHero {
  HurtHero() {
    world.AddHero();
    world.manager->playerList = {Ref<GameObject>(world.heroObject)};
    world.manager->GetSelectedPlayer();
    world.Play();
    world.Steps(1);
  }
  void Touch(const char* tag) {
    GameObject& thing = world.AddTagged(tag, tag);
    world.hero->OnTriggerEnter(*thing.GetComponent<platform::Collider>());
  }
  void Spikes() {
    GameObject& spikes = world.AddTagged("Spikes", "SpikesTag");
    // Spikes arrive as a solid collision, not as a trigger like the things in Touch, so the hit
    // record is filled in by hand with the other object and its collider.
    platform::Collision hit;
    hit.gameObject = &spikes;
    hit.collider = spikes.GetComponent<platform::Collider>();
    world.hero->OnCollisionEnter(hit);
  }
  HeroWorld world;
};

struct Wounded : HurtHero, ::testing::Test {};

// The arrows come first, then the blows, then the pickup if there is one; health is the value
// expected after all of them.
struct HealthCase {
  const char* what;
  int arrows;
  int meleeHits;
  bool pickupAfter;
  float health;
  bool dead;
};

// Starting from 100, the mixed case gives 100 - 2 * 20 - 3 * 10 = 30. The pickup case falls to 100
// - 60 - 20 = 20 and is then set back to 100, not raised by a fixed amount.
const HealthCase HEALTH_CASES[] = {
    {"four arrows leave 20", 4, 0, false, 20, false}, {"the fifth arrow kills", 5, 0, false, 0, true},
    {"nine blows leave 10", 0, 9, false, 10, false},  {"the tenth blow kills", 0, 10, false, 0, true},
    {"mixed hits", 2, 3, false, 30, false},           {"a pickup after hits heals fully", 3, 2, true, 100, false},
};

TEST(PlayerHealth, HitsAndPickups) {
  for (const HealthCase& c : HEALTH_CASES) {
    SCOPED_TRACE(c.what);
    HurtHero w;
    for (int i = 0; i < c.arrows; ++i) w.Touch("EnemyArrow");
    for (int i = 0; i < c.meleeHits; ++i) w.world.hero->ReduceHealth();
    if (c.pickupAfter) w.Touch("HealthPower");
    EXPECT_FLOAT_EQ(w.world.health->currentHealth, c.health);
    EXPECT_FLOAT_EQ(w.world.health->fullHealth(), c.health);
    // The slider holds a fraction, so a health of 30 has to show as 0.3.
    EXPECT_FLOAT_EQ(w.world.bar->value(), c.health / 100);
    EXPECT_EQ(w.world.hero->isDead(), c.dead);
    EXPECT_EQ(w.world.animator->dead(), c.dead);
    // Death waits for the next physics step to fail the level.
    EXPECT_EQ(w.world.manager->gameState, game::GameState::PLAYING);
    w.world.Steps(1);
    EXPECT_EQ(w.world.manager->gameState, c.dead ? game::GameState::LEVEL_FAILED : game::GameState::PLAYING);
  }
  HurtHero w;
  EXPECT_FALSE(w.world.ts.log().Contains("Enter here in collision with enemyweapon"));
  w.world.hero->ReduceHealth();
  EXPECT_TRUE(w.world.ts.log().Contains("Enter here in collision with enemyweapon"));
}

TEST(PlayerHealth, SpikesKillAtAnyHealthAndFailAtOnce) {
  for (int arrowsFirst : {0, 2, 4}) {
    SCOPED_TRACE(arrowsFirst);
    HurtHero w;
    for (int i = 0; i < arrowsFirst; ++i) w.Touch("EnemyArrow");
    const float before = w.world.health->currentHealth;
    w.Spikes();
    // Health is not held at zero: after four arrows it goes from 20 to -80, while the bar below
    // still reads 0.
    EXPECT_FLOAT_EQ(w.world.health->currentHealth, before - 100);
    EXPECT_EQ(w.world.bar->value(), 0);
    EXPECT_TRUE(w.world.hero->isDead());
    EXPECT_EQ(w.world.manager->gameState, game::GameState::LEVEL_FAILED);
    // No step has run since the collision, so the handler itself has failed the level and switched
    // the hero off.
    EXPECT_FALSE(w.world.heroObject->activeSelf());
  }
}

TEST_F(Wounded, PickupsAndArrowsAreUsedUp) {
  GameObject& coin = world.AddTagged("Coin", "CoinTag");
  world.hero->OnTriggerEnter(*coin.GetComponent<platform::Collider>());
  EXPECT_TRUE(coin.destroyRequested());
  EXPECT_EQ(world.manager->coinCount(), 1);
  GameObject& arrow = world.AddTagged("Shot", "EnemyArrow");
  world.hero->OnTriggerEnter(*arrow.GetComponent<platform::Collider>());
  EXPECT_TRUE(arrow.destroyRequested());
  // Other tags are no pickups.
  GameObject& other = world.AddTagged("Key", "coinTag");
  // "coinTag" differs from "CoinTag" only in its first letter, so this shows that tags are
  // compared with their case.
  world.hero->OnTriggerEnter(*other.GetComponent<platform::Collider>());
  EXPECT_FALSE(other.destroyRequested());
  EXPECT_EQ(world.manager->coinCount(), 1);
}

TEST_F(Wounded, ADeadHeroIgnoresTriggersButStillTakesBlows) {
  // Five arrows at 20 each bring health to exactly 0, which already counts as dead.
  for (int i = 0; i < 5; ++i) Touch("EnemyArrow");
  ASSERT_TRUE(world.hero->isDead());
  for (const char* tag : {"CoinTag", "HealthPower", "EnemyArrow"}) {
    GameObject& thing = world.AddTagged(tag, tag);
    world.hero->OnTriggerEnter(*thing.GetComponent<platform::Collider>());
    EXPECT_FALSE(thing.destroyRequested()) << tag;
  }
  EXPECT_EQ(world.manager->coinCount(), 0);
  EXPECT_FLOAT_EQ(world.health->currentHealth, 0);
  // ReduceHealth does not look at the dead flag, so the blow is still taken off and health goes
  // from 0 to -10.
  world.hero->ReduceHealth();
  EXPECT_FLOAT_EQ(world.health->currentHealth, -10);
}

TEST(PlayerHealth, HealthAndWeaponCarryIntoTheNextLevelTheKeyDoesNot) {
  HeroWorld world;
  // The hero begins inactive because the flow is what shows it. AddHero then leaves out the bows,
  // so GiveBows is called once play has begun.
  world.AddHero(0, false);
  GameObject& levelOne = world.ts.Object("Level1");
  GameObject& levelTwo = world.ts.Object("Level2");
  levelTwo.SetActive(false);
  GameObject& startOne = world.ts.Object("Start1");
  GameObject& startTwo = world.ts.Object("Start2");
  startTwo.transform().SetPosition({30, 0.9f, 0});
  // Levels and starting positions are paired by index, so the second level puts the hero at
  // Start2, whose x of 30 is checked below.
  world.manager->levelsList = {Ref<GameObject>(levelOne), Ref<GameObject>(levelTwo)};
  world.manager->startingPositionsList = {Ref<platform::Transform>(startOne.transform()),
                                          Ref<platform::Transform>(startTwo.transform())};
  world.manager->playerList = {Ref<GameObject>(world.heroObject)};
  world.manager->ClickOnPlay();
  world.GiveBows();
  world.Steps(2);

  // Two blows leave 80, a value that neither a reset to full health nor a lost blow could give.
  world.hero->ReduceHealth();
  world.hero->ReduceHealth();
  world.hero->ChangeWeapon();
  world.hero->hasKey = true;
  world.manager->LevelWin();
  world.manager->NextLevel();
  world.Steps(2);

  EXPECT_TRUE(levelTwo.activeSelf());
  EXPECT_TRUE(world.heroObject->activeInHierarchy());
  EXPECT_NEAR(world.heroObject->transform().position().x, 30, 0.01f);
  EXPECT_FLOAT_EQ(world.health->currentHealth, 80);
  EXPECT_EQ(world.rig->weaponType(), platform::WeaponType::Bow);
  EXPECT_FALSE(world.hero->hasKey);
}

// Through real contacts: the hero hears a coin or an arrow through its body and through
// the sword's trigger, often in the same physics step; wherever it meets them, it counts once.
TEST(PlayerContacts, ACoinOrArrowMetByBodyAndSwordCountsOnce) {
  struct Case {
    const char* what;
    bool alongTheBlade;    // the point is in the sword's own space, else in the world
    platform::Vec3 point;  // where the coin or arrow appears
  };
  const Case cases[] = {
      {"body only", false, {0, 0.9f, 0}},
      {"body and sword", true, {0, 0, 0}},
      {"sword only, beyond the body", true, {0.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroWorld world;
    world.AddHero(0);
    world.Play();
    world.Steps(2);
    // No art here, so the sword gets a box where a drawn blade would be.
    auto& blade = world.rightWeapon->AddComponent<platform::BoxCollider>();
    // The blade reaches 0.6 to each side of its centre, so the point at 0.5 in the last case still
    // lies on it.
    blade.SetSize({1.2f, 0.6f});
    blade.SetTrigger(true);
    world.Steps(1);
    // The point is worked out after the steps, when the rig has posed the sword, because the pose
    // decides where the blade is in the world.
    const platform::Vec3 at = c.alongTheBlade ? world.rightWeapon->transform().TransformPoint(c.point) : c.point;
    for (const char* tag : {"CoinTag", "EnemyArrow"}) {
      GameObject& thing = world.AddTagged(tag, tag, at.xy());
      thing.GetComponent<platform::BoxCollider>()->SetSize({0.1f, 0.1f});
      // The Ref turns false once the object is gone, whereas the plain reference must not be used
      // after the steps below.
      const Ref<GameObject> taken(thing);
      world.Steps(3);
      EXPECT_FALSE(taken) << tag << " is used up";
    }
    // One coin and one arrow were met: counting through both colliders would give 2 coins and a
    // health of 60.
    EXPECT_EQ(world.manager->coinCount(), 1);
    EXPECT_FLOAT_EQ(world.health->currentHealth, 80);
  }
}

}  // namespace
