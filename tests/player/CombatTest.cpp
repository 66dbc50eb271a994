/*
 * Covers melee attacks, bow shots, arrow flight and the bow pickup. An attack raises a flag at
 * once and leaves the rest to timed routines, so the tests advance the clock to just before and
 * just after a moment and look at the flag or count the arrow copies. Arrows and the pickup get
 * their trigger handlers called directly with the colliders of tagged objects, which keeps those
 * checks independent of real contacts.
 */
#include <gtest/gtest.h>

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "player/ArrowController.h"
#include "player/BowController.h"
#include "player/CharacterManager.h"
#include "player/HeroWorld.h"

namespace {

using cavekey::testing::HeroWorld;
using cavekey::testing::KEY_A;
using platform::GameObject;
using platform::Input;
using platform::WeaponType;

struct Armed : ::testing::Test {
  Armed() {
    world.AddHero();
    world.Play();
    world.Steps(2);
  }
  HeroWorld world;
};

TEST_F(Armed, TheAttackFlagStaysUpForAThirdOfASecond) {
  world.hero->Attack();
  EXPECT_TRUE(world.hero->isAttackPressed);
  EXPECT_EQ(world.animator->action(), platform::RigAnimator::Action::SLASH);
  // This is 14 steps of 0.02 s and the next wait adds two, so the flag has to fall after 0.28 s
  // and by 0.32 s.
  world.Seconds(0.28f);
  EXPECT_TRUE(world.hero->isAttackPressed);
  world.Seconds(0.04f);
  EXPECT_FALSE(world.hero->isAttackPressed);
}

// Overlapping presses: the first one's routine clears the flag.
TEST_F(Armed, TheFirstOfOverlappingAttacksClearsTheFlag) {
  world.hero->Attack();
  world.Seconds(0.2f);
  world.hero->Attack();
  // Now 0.32 s have passed since the first attack but just 0.12 s since the second, so only the
  // first one's routine can have cleared the flag.
  world.Seconds(0.12f);
  EXPECT_FALSE(world.hero->isAttackPressed);
}

TEST_F(Armed, NothingHappensOutsidePlaying) {
  for (game::GameState state : {game::GameState::PAUSED, game::GameState::STARTING, game::GameState::LEVEL_WIN,
                                game::GameState::LEVEL_FAILED}) {
    world.manager->gameState = state;
    world.hero->ChangeWeapon();
    world.hero->Attack();
    // The wait is longer than a bow's draw, which is over within 0.22 s, so a shot started in
    // spite of the state would be out by the count below.
    world.Seconds(0.4f);
    EXPECT_FALSE(world.hero->isAttackPressed);
    EXPECT_EQ(world.animator->action(), platform::RigAnimator::Action::NONE);
  }
  EXPECT_EQ(world.CountActive("Arrow(Clone)") + world.CountActive("ArrowLeft(Clone)"), 0);
}

TEST_F(Armed, ABowShotComesOutOnTheSideFacedWhenItLeaves) {
  world.hero->ChangeWeapon();
  world.hero->isFacingRight = true;
  world.hero->Attack();
  world.Seconds(0.1f);
  // Turning during the draw sends the arrow the new way.
  world.Frame(HeroWorld::STEP, [](Input& in) { in.SetKey(KEY_A, true); });
  // 0.1 s, one step and this wait make 0.18 s since the press, still too early for the arrow; the
  // next 0.04 s bring it to 0.22 s, when it is out.
  world.Seconds(0.06f);
  EXPECT_EQ(world.CountActive("ArrowLeft(Clone)"), 0);
  world.Seconds(0.04f);
  EXPECT_EQ(world.CountActive("ArrowLeft(Clone)"), 1);
  EXPECT_EQ(world.CountActive("Arrow(Clone)"), 0);
}

TEST_F(Armed, PressesATenthApartShootTwoArrows) {
  world.hero->ChangeWeapon();
  world.hero->isFacingRight = true;
  world.hero->Attack();
  world.Seconds(0.1f);
  world.hero->Attack();
  // The first press is now 0.22 s old and its arrow is out, the second only 0.12 s. After another
  // 0.1 s the second reaches 0.22 s too.
  world.Seconds(0.12f);
  EXPECT_EQ(world.CountActive("Arrow(Clone)"), 1);
  world.Seconds(0.1f);
  EXPECT_EQ(world.CountActive("Arrow(Clone)"), 2);
}

TEST_F(Armed, AMissingTemplateIsLoggedAndPlayGoesOn) {
  world.hero->ChangeWeapon();
  world.hero->isFacingRight = true;
  world.scene().Destroy(*world.arrowTemplate);
  world.hero->Attack();
  // The template is needed only when the draw ends, so the error cannot be expected before this
  // wait is over.
  world.Seconds(0.3f);
  EXPECT_TRUE(world.ts.log().Contains("Error: arrowObject is not set"));
}

TEST_F(Armed, ArrowsFlyByTheirNameAndEndOnSideWalls) {
  struct Case {
    const char* name;
    float speed;
  };
  // The speed's sign comes from the object's name: "ArrowLeft" flies left, while "leftish" flies
  // right because the match depends on the capital letter.
  for (const Case& c : {Case{"Arrow", 80}, Case{"ArrowLeft", -80}, Case{"EnemyArrow", 80}, Case{"leftish", 80}}) {
    SCOPED_TRACE(c.name);
    GameObject& arrow = world.ts.Object(c.name);
    arrow.transform().SetPosition({0, 30});
    auto& body = arrow.AddComponent<platform::Body>();
    body.SetGravityScale(0);
    arrow.AddComponent<platform::BoxCollider>().SetTrigger(true);
    arrow.AddComponent<game::ArrowController>();
    world.Steps(1);
    EXPECT_FLOAT_EQ(body.velocity().x, c.speed);
    EXPECT_FLOAT_EQ(body.velocity().y, 0);
    EXPECT_TRUE(world.ts.log().Contains(std::string("Name: ") + c.name));

    auto* controller = arrow.GetComponent<game::ArrowController>();
    // Meeting an enemy does not end the arrow from its own side; the tag ColliderTag on the wall
    // does.
    GameObject& enemy = world.AddTagged("Enemy", "Enemy");
    controller->OnTriggerEnter(*enemy.GetComponent<platform::Collider>());
    EXPECT_FALSE(arrow.destroyRequested());
    GameObject& wall = world.AddTagged("Wall", "ColliderTag");
    controller->OnTriggerEnter(*wall.GetComponent<platform::Collider>());
    EXPECT_TRUE(arrow.destroyRequested());
    world.Steps(1);
  }
}

TEST_F(Armed, MeleeWeaponsGetTriggerHitBoxesWhenTheHeroStarts) {
  for (GameObject* weapon : {world.rightWeapon, world.leftWeapon}) {
    // HeroWorld makes the weapons without a collider or a tag, so what is found here was added
    // when the hero started.
    auto* hitBox = weapon->GetComponent<platform::PolygonCollider>();
    ASSERT_NE(hitBox, nullptr);
    EXPECT_TRUE(hitBox->isTrigger());
    EXPECT_TRUE(hitBox->enabled());
    EXPECT_EQ(weapon->tag, "PlayerWeapon");
  }
  EXPECT_EQ(world.rig->weaponType(), WeaponType::Melee1H);
}

TEST_F(Armed, TheBowPickupArmsTheHeroForGood) {
  GameObject& pickup = world.AddTagged("BowPickup", "Untagged");
  pickup.AddComponent<game::BowController>();
  // One step lets the pickup's component start before its handler is called by hand.
  world.Steps(1);
  auto* bow = pickup.GetComponent<game::BowController>();

  GameObject& crate = world.AddTagged("Crate", "Crate");
  bow->OnTriggerEnter(*crate.GetComponent<platform::Collider>());
  EXPECT_EQ(world.rig->weaponType(), WeaponType::Melee1H);

  bow->OnTriggerEnter(*world.heroObject->GetComponent<platform::Collider>());
  EXPECT_EQ(world.rig->weaponType(), WeaponType::Bow);
  EXPECT_EQ(world.ts.settings().GetInt("selectedWeaponPref"), 1);
  EXPECT_EQ(world.hero->GetWeaponSelected(), 1);
  EXPECT_TRUE(pickup.destroyRequested());
  // With the bow in hand the melee hit boxes are switched off, though they stay on the weapon
  // objects.
  for (GameObject* weapon : {world.rightWeapon, world.leftWeapon}) {
    EXPECT_FALSE(weapon->GetComponent<platform::Collider>()->enabled());
  }

  // The next start, any hero, even after the game was closed: the bow from the start.
  HeroWorld later;
  // This world has settings of its own, so the saved choice is written by hand, and before AddHero
  // because the hero reads it when it starts.
  later.ts.settings().SetInt("selectedWeaponPref", 1);
  later.AddHero();
  later.Steps(1);
  EXPECT_EQ(later.rig->weaponType(), WeaponType::Bow);
  EXPECT_FALSE(later.rightWeapon->GetComponent<platform::Collider>()->enabled());
}

}  // namespace
