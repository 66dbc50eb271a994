#include <gtest/gtest.h>

#include "level/LevelWorld.h"
#include "platform/physics/Collision.h"

namespace {

using cavekey::testing::LevelWorld;
using platform::GameObject;

struct ChestAndKey : ::testing::Test {
  ChestAndKey() {
    world.AddHero(-3);
    world.Play();
    chest = world.AddChest(0);
    world.Steps(2);
  }
  // Walks the hero right for the given physics steps.
  // Stops on the step the chest opens.
  void WalkIntoChest() {
    for (int i = 0; i < 60 && !chest.controller->opened(); ++i) world.Walk(1);
    ASSERT_TRUE(chest.controller->opened());
  }
  LevelWorld world;
  LevelWorld::Chest chest;
};

TEST_F(ChestAndKey, OnlyTheHeroOpensTheChest) {
  for (const char* tag : {"Enemy", "Arrow", "EnemyArrow", "CoinTag", "PlayerWeapon"}) {
    GameObject& other = world.AddSolid("Bumper", tag, {0, 2});
    world.Seconds(0.4f);
    world.scene().Destroy(other);
    EXPECT_FALSE(chest.controller->opened()) << tag;
  }
  EXPECT_FALSE(chest.anim->enabled());
  world.Seconds(1.0f);
  EXPECT_FALSE(chest.key->activeSelf());
}

// Walking into it is enough; the key shows at 0.9 s and can be taken from 1.2 s, even
// by a hero who stands on its spot all along.
TEST_F(ChestAndKey, AWalkOpensTheChestAndTheKeyFollowsOnItsTimeline) {
  const size_t mark = world.LogMark();
  WalkIntoChest();
  EXPECT_EQ(world.LinesSince(mark, "Chest collision tag: Player"), 1);
  EXPECT_TRUE(chest.anim->enabled());
  // Put the key where the hero stands once it shows.
  chest.key->transform().SetPosition(world.heroObject->transform().position());
  world.Seconds(0.84f);
  EXPECT_FALSE(chest.key->activeSelf());
  world.Seconds(0.06f);
  EXPECT_TRUE(chest.key->activeSelf());
  world.Seconds(0.26f);
  EXPECT_FALSE(world.hero->hasKey) << "the key's box is still off";
  world.Seconds(0.1f);
  EXPECT_TRUE(world.hero->hasKey);
  EXPECT_FALSE(chest.key->activeSelf()) << "taken keys hide";
  EXPECT_NE(chest.key->GetComponent<game::KeyController>(), nullptr);
}

TEST_F(ChestAndKey, AnOpenChestStaysQuietAndGivesOneKey) {
  WalkIntoChest();
  world.Seconds(0.5f);
  // Back off and bump again.
  world.Walk(20, false);
  const size_t mark = world.LogMark();
  world.Walk(40);
  EXPECT_EQ(world.LinesSince(mark, "Chest collision tag: Player"), 0);
  world.Seconds(1.0f);
  EXPECT_TRUE(chest.key->activeSelf());
  EXPECT_EQ(world.CountActive("Key"), 1);
}

TEST_F(ChestAndKey, OnlyTheHeroTakesTheKey) {
  WalkIntoChest();
  world.Seconds(1.3f);
  ASSERT_TRUE(chest.keyBox->enabled());
  GameObject& enemy = world.AddSolid("Enemy", "Enemy", {0, 1.3f});
  enemy.GetComponent<platform::Body>()->SetGravityScale(0);
  world.Steps(3);
  EXPECT_TRUE(chest.key->activeSelf());
  EXPECT_FALSE(world.hero->hasKey);
}

TEST_F(ChestAndKey, BothWaitsHoldWhilePaused) {
  WalkIntoChest();
  world.scene().SetTimeScale(0);
  for (int i = 0; i < 120; ++i) world.Frame();
  EXPECT_FALSE(chest.key->activeSelf());
  world.scene().SetTimeScale(1);
  world.Seconds(0.9f);
  ASSERT_TRUE(chest.key->activeSelf());
  world.scene().SetTimeScale(0);
  for (int i = 0; i < 120; ++i) world.Frame();
  EXPECT_FALSE(chest.keyBox->enabled());
  world.scene().SetTimeScale(1);
  world.Seconds(0.32f);
  EXPECT_TRUE(chest.keyBox->enabled());
}

}  // namespace
