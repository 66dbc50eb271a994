/*
 * Checks that the backdrop stage shows one look at a time, that of the active level's Backdrop,
 * and falls back to the hills when there is none. The first two tests use StageWorld, a hand-built
 * scene of empty groups and two switched-off levels, and drive it by switching levels or calling
 * Validate. The other two use the shipped content: one loads it in this process with the baked
 * atlas and measures the layers against the camera, the other edits a copy and runs the real
 * binary on it. Both in-process setups register the types before they make or load objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/core/Validator.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/SpriteAtlas.h"
#include "scenery/Backdrop.h"
#include "scenery/BackdropStage.h"
#include "support/Binary.h"
#include "support/GameLayerBuilders.h"
#include "support/TestScene.h"

namespace {

namespace fs = std::filesystem;
using game::Backdrop;
using game::BackdropStage;
using platform::GameObject;

void RegisterTypes() {
  // A function-local static runs its initialiser on the first call only, so each setup can call
  // this and the types are still registered once per process.
  static const bool registered = [] {
    platform::RegisterPlatformTypes();
    cavekey::RegisterGameTypes();
    return true;
  }();
  (void)registered;
}

// The groups of a stage that are active in the hierarchy, by name.
std::vector<std::string> ShownGroups(const GameObject& stage) {
  std::vector<std::string> shown;
  // Only direct children are looked at, in child order. The tests compare the whole vector, so a
  // second group left showing fails them just as a missing one does.
  for (const platform::Transform* child : stage.transform().children()) {
    if (child->gameObject().activeInHierarchy()) shown.push_back(child->gameObject().name);
  }
  return shown;
}

// A stage with an empty group per look, and two levels that each place a Backdrop.
struct StageWorld {
  // Everything is made between BeginBuild and EndBuild. Both levels start inactive, so no Backdrop
  // counts yet and a test can expect the hills before it switches anything on.
  StageWorld() {
    RegisterTypes();
    ts.scene().BeginBuild();
    stageObject = &ts.Object("Backdrop");
    stageObject->tag = BackdropStage::TAG;
    stage = &stageObject->AddComponent<BackdropStage>();
    // Each group is a direct child of the stage and carries the look as its name, which is the
    // name the stage's validation asks for.
    for (const std::string_view look : Backdrop::LOOKS) ts.Object(std::string(look), stageObject);
    for (const char* look : {"cave", "dusk"}) {
      GameObject& level = ts.Object(std::string("level-") + look);
      level.SetActive(false);
      ts.Object("Backdrop", &level).AddComponent<Backdrop>().look = look;
      // The tests index by this order: levels[0] is cave and levels[1] is dusk.
      levels.push_back(&level);
    }
    ts.scene().EndBuild();
  }

  cavekey::testing::TestScene ts;
  GameObject* stageObject = nullptr;
  BackdropStage* stage = nullptr;
  std::vector<GameObject*> levels;
};

TEST(BackdropStageTest, ShowsTheActiveLevelsLookWhateverOrderLevelsSwitchIn) {
  StageWorld world;
  GameObject& cave = *world.levels[0];
  GameObject& dusk = *world.levels[1];
  EXPECT_EQ(ShownGroups(*world.stageObject), std::vector<std::string>{"hills"}) << "no level placed a backdrop";

  cave.SetActive(true);
  world.ts.Frames(1);
  EXPECT_EQ(world.stage->look(), "cave");
  EXPECT_EQ(ShownGroups(*world.stageObject), std::vector<std::string>{"cave"});

  // The next level is switched on before the last one is switched off, and the reverse.
  dusk.SetActive(true);
  // For a moment both levels are active; once cave goes off, dusk is the only one left. No frame
  // runs between these switches and their checks, so the stage has to follow at once.
  cave.SetActive(false);
  EXPECT_EQ(ShownGroups(*world.stageObject), std::vector<std::string>{"dusk"});
  cave.SetActive(true);
  dusk.SetActive(false);
  EXPECT_EQ(ShownGroups(*world.stageObject), std::vector<std::string>{"cave"});

  // A level without a backdrop shows the hills.
  cave.SetActive(false);
  EXPECT_EQ(ShownGroups(*world.stageObject), std::vector<std::string>{"hills"});
  // A destroyed backdrop gives up its look too.
  dusk.SetActive(true);
  // Unlike the switches above, which are checked straight away, destroying is followed by a frame
  // before the look is read.
  world.ts.scene().Destroy(dusk);
  world.ts.Frames(1);
  EXPECT_EQ(world.stage->look(), "hills");
}

TEST(BackdropStageTest, FaultsNameUnknownLooksAndMissingGroups) {
  StageWorld world;
  const auto faults = [&](const platform::Component& component) {
    // A new validator for each call, so the faults counted come from this one component and none
    // carry over from the call before.
    platform::Validator validator(world.ts.scene(), [](const GameObject& o) { return o.name; });
    component.Validate(validator);
    return validator.faults();
  };
  auto* backdrop = world.levels[0]->transform().GetChild(0)->gameObject().GetComponent<Backdrop>();
  for (const std::string_view look : Backdrop::LOOKS) {
    backdrop->look = std::string(look);
    EXPECT_TRUE(faults(*backdrop).empty()) << look;
  }
  // "Cave" is here because looks are matched with their case: "cave" passes the loop above, "Cave"
  // has to fault.
  for (const char* wrong : {"lava", "Cave", ""}) {
    backdrop->look = wrong;
    const auto found = faults(*backdrop);
    ASSERT_EQ(found.size(), 1u) << wrong;
    EXPECT_NE(found[0].find(std::string("\"") + wrong +
                            "\" is not a backdrop look; use one of \"hills\", \"dusk\", \"cave\""),
              std::string::npos)
        << found[0];
  }

  // Back to a known look, since the loop left a wrong one and the first Backdrop is expected to be
  // free of faults below. Of two in a level, only the later one is at fault.
  backdrop->look = "cave";
  auto& second = world.ts.Object("Backdrop 2", world.levels[0]).AddComponent<Backdrop>();
  const auto twice = faults(second);
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_NE(twice[0].find("second Backdrop in its level"), std::string::npos) << twice[0];
  EXPECT_TRUE(faults(*backdrop).empty()) << "the first one stands";

  EXPECT_TRUE(faults(*world.stage).empty());
  // Two things are broken at once and both must be reported. The indexes below rely on the order:
  // the missing group first, then the tag.
  world.ts.scene().Destroy(*world.ts.scene().FindByPath("/Backdrop/dusk"));
  world.stageObject->tag = "";
  world.ts.Frames(1);
  const auto found = faults(*world.stage);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0].find("needs a child named \"dusk\""), std::string::npos) << found[0];
  EXPECT_NE(found[1].find("BackdropTag"), std::string::npos) << found[1];
}

// Every look of the shipped stage builds from the baked art and hides the camera's clear
// colour: its farthest layer (an opaque picture) spans the whole view, even at the top of
// a tall level.
TEST(ShippedBackdropTest, EveryLookBuildsAndFillsTheView) {
  RegisterTypes();
  // Declared before the scene that is given a pointer to it, so it is destroyed after that scene.
  platform::SpriteAtlas atlas;
  ASSERT_EQ(atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json"), std::vector<std::string>{});
  cavekey::testing::TestScene ts;
  ts.services().Set<platform::SpriteAtlas>(&atlas);
  platform::SceneLoader loader(std::string(CAVEKEY_SOURCE_DIR) + "/content");
  // The loader gets pointers to these builders, so they have to stay alive until Load has
  // returned.
  cavekey::testing::GameLayerBuilders builders;
  builders.AddTo(loader);
  ASSERT_EQ(loader.Load(ts.scene()), std::vector<std::string>{});
  GameObject* camera = ts.scene().FindByPath("/Main Camera");
  GameObject* stage = ts.scene().FindByPath("/Main Camera/Backdrop");
  ASSERT_TRUE(camera && stage);
  GameObject& level = ts.Object("level-test");
  // The level is off whenever its look changes. Each pass below sets the look, switches the level
  // on, steps a frame and switches it off again, so each look goes through an activation of its
  // own.
  level.SetActive(false);
  auto& backdrop = ts.Object("Backdrop", &level).AddComponent<Backdrop>();

  for (const std::string_view look : Backdrop::LOOKS) {
    backdrop.look = std::string(look);
    level.SetActive(true);
    ts.Frames(1);
    ASSERT_EQ(ShownGroups(*stage), std::vector<std::string>{std::string(look)});
    GameObject* group = ts.scene().FindByPath("/Main Camera/Backdrop/" + std::string(look));
    for (const float cameraY : {5.0f, 25.0f}) {
      // The stage hangs under the camera in the hierarchy. The bounds are read after this move
      // with no frame between, so they have to follow the camera by themselves.
      camera->transform().SetPosition({40, cameraY, -10});
      const float half = camera->GetComponent<platform::Camera>()->orthographicSize;
      const platform::ParallaxLayer* farthest = nullptr;
      size_t layers = 0;
      for (const platform::Transform* child : group->transform().children()) {
        const auto* layer = child->gameObject().GetComponent<platform::ParallaxLayer>();
        ASSERT_NE(layer, nullptr) << look << ": " << child->gameObject().name;
        ASSERT_NE(layer->sprite, nullptr) << look << ": " << child->gameObject().name;
        ++layers;
        // The farthest layer is the one with the lowest sortingOrder; on a tie the first child met
        // stays.
        if (!farthest || layer->sortingOrder < farthest->sortingOrder) farthest = layer;
      }
      EXPECT_GE(layers, 4u) << look;
      ASSERT_NE(farthest, nullptr);
      const platform::Bounds box = farthest->bounds();
      EXPECT_EQ(farthest->color.a, 1) << look;
      // The view reaches half above and below the camera, so a half of 6 at y 25 would need a
      // picture covering 19 to 31. Only the vertical extent is compared.
      EXPECT_TRUE(box.min().y <= cameraY - half && box.max().y >= cameraY + half)
          << look << " shows the clear colour with the camera at y " << cameraY;
    }
    level.SetActive(false);
  }
}

// `--check` names a Backdrop whose look is unknown, in the map that placed it.
TEST(ShippedBackdropTest, CheckFaultsAnUnknownLookInALevel) {
  const fs::path folder = cavekey::testing::FreshFolder("backdrop-check");
  const fs::path content = folder / "content";
  fs::copy(cavekey::testing::ShippedContent(), content, fs::copy_options::recursive);
  const fs::path map = content / "levels" / "level-1.tmj";
  auto level = nlohmann::json::parse(cavekey::testing::ReadFile(map));
  // The object layer has to be the last one in the map. For a layer without objects the index
  // gives a null, and the assertion stops the test before push_back could turn that null into an
  // array.
  auto& objects = level["layers"].back()["objects"];
  ASSERT_TRUE(objects.is_array());
  objects.push_back({{"id", 900},
                     {"name", ""},
                     {"type", "Backdrop"},
                     {"rotation", 0},
                     {"visible", true},
                     {"x", 64},
                     {"y", 64},
                     {"width", 0},
                     {"height", 0},
                     {"point", true},
                     {"properties", {{{"name", "look"}, {"type", "string"}, {"value", "lava"}}}}});
  cavekey::testing::WriteFile(map, level.dump());
  // The binary gets the edited copy as its content, and the output searched below holds its stdout
  // and stderr together.
  const auto run = cavekey::testing::RunGame({"--check", "--content", content.string()});
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("level-1.tmj"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"lava\" is not a backdrop look"), std::string::npos) << run.output;
  fs::remove_all(folder);
}

}  // namespace
