/*
 * Loads the shipped content into a scene without a window or the real binary and checks the
 * result. One test turns on each level in turn, lets it run for 120 frames and compares the crates
 * with where they were drawn; the other runs a level and expects a rebuild to give back the
 * freshly loaded scene. Both rely on the fixture having registered the types, loaded the atlas and
 * installed physics before SceneLoader runs.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/core/Scene.h"
#include "platform/data/LevelRoot.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/StateDump.h"
#include "platform/data/TileLayer.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteAtlas.h"
#include "support/GameLayerBuilders.h"
#include "support/TestScene.h"

namespace cavekey::testing {
namespace {

using namespace platform;

// The shipped content needs every type of the game, the baked art and the tile layer
// builders the game loads it with (the ground, and the drawn-only layers a secret's cover is).
class ShippedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlatformTypes();
    cavekey::RegisterGameTypes();
    // Load returns a list of errors, so an empty list is the pass. A fatal failure here keeps the
    // test body from running.
    ASSERT_EQ(atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json"), std::vector<std::string>{});
    test.services().Set<SpriteAtlas>(&atlas);
    Physics::Install(test.scene());
  }
  // Declared before the scene so that it is destroyed after it: the scene's services are handed
  // this object's address.
  SpriteAtlas atlas;
  TestScene test;
  GameLayerBuilders builders;
};

TEST_F(ShippedContentTest, EveryLevelLoadsAndItsCratesRestOnItsGround) {
  SceneLoader loader(std::string(CAVEKEY_SOURCE_DIR) + "/content");
  builders.AddTo(loader);
  ASSERT_EQ(loader.Load(test.scene()), std::vector<std::string>{});

  GameObject* levels = test.scene().FindByPath("/Levels");
  ASSERT_NE(levels, nullptr);
  ASSERT_FALSE(levels->transform().children().empty());
  for (Transform* levelTransform : levels->transform().children()) {
    GameObject* level = &levelTransform->gameObject();
    SCOPED_TRACE(level->name);
    EXPECT_FALSE(level->activeSelf());
    ASSERT_NE(level->GetComponent<LevelRoot>(), nullptr);
    GameObject* ground = test.scene().FindByPath("/Levels/" + level->name + "/Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->GetComponent<GroundCollider>(), nullptr);
    ASSERT_NE(test.scene().FindByPath("/Levels/" + level->name + "/StartPosition"), nullptr);

    std::vector<GameObject*> crates;
    for (Transform* child : level->transform().children()) {
      if (child->gameObject().name == "Crate") crates.push_back(&child->gameObject());
    }
    // Heights are read while the level is still inactive, before physics can move a crate. A crate
    // drawn at 3.5 must come to rest between 3.42 and 3.48.
    std::vector<float> heights;
    for (GameObject* crate : crates) heights.push_back(crate->transform().position().y);
    level->SetActive(true);
    test.Frames(120);
    for (size_t i = 0; i < crates.size(); ++i) {
      // A 0.9 box on the ground settles 0.05 below the 1x1 cell it was drawn in.
      EXPECT_NEAR(crates[i]->transform().position().y, heights[i] - 0.05f, 0.03f)
          << crates[i]->transform().position().x;
    }
    // Levels run one at a time, so the next one settles without this one active.
    level->SetActive(false);
  }
}

TEST_F(ShippedContentTest, ReloadRebuildsTheSameScene) {
  SceneLoader loader(std::string(CAVEKEY_SOURCE_DIR) + "/content");
  builders.AddTo(loader);
  ASSERT_EQ(loader.Load(test.scene()), std::vector<std::string>{});
  // The reference dump is taken before any frame runs, with level-1 still inactive. Activating it
  // and running 30 frames then gives Rebuild changes to undo.
  const std::string first = StateDump::WriteObjects(test.scene()).dump();
  test.scene().FindByPath("/Levels/level-1")->SetActive(true);
  test.Frames(30);
  ASSERT_EQ(loader.Rebuild(test.scene()), std::vector<std::string>{});
  EXPECT_EQ(StateDump::WriteObjects(test.scene()).dump(), first);
}

}  // namespace
}  // namespace cavekey::testing
