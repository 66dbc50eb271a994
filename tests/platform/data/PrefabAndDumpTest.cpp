/*
 * Checks how prefab instances combine with the keys of the scene or level that places them, that a
 * rebuild restores the first state, and that the state dump is complete and repeatable. All tests
 * load the same content, in which the Box prefab is used twice by the scene and once by the level.
 * The dump serves as the measure of equality for the rebuild: the state is written to text before
 * and after and the texts are compared.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/core/Scene.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/StateDump.h"
#include "support/TestScene.h"

namespace cavekey::testing {
namespace {

using namespace platform;

// Relative paths start at the root of the prefab, also on a child: "Lid" is the root's child, and
// "." on the Lid means the Box and not the Lid.
constexpr const char* BOX_PREFAB = R"({"name": "Box", "tag": "Crate",
  "components": [{"type": "Probe", "count": 1, "label": "base", "target": "Lid"}],
  "children": [{"name": "Lid", "position": [0, 1], "components": [{"type": "Probe", "count": 5, "target": "."}]}]})";

class PrefabAndDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDataTestTypes();
    content.Write("prefabs/Box.json", BOX_PREFAB);
    content.Write("prefabs/Probe.json", R"({"components": [{"type": "Probe", "target": "."}]})");
    content.Write("levels/level-1.tmj",
                  ContentFixture::Map(2, 2, "1,0,1,1",
                                      R"({"id": 1, "type": "Box", "x": 32, "y": 32, "width": 64, "height": 64,
                                          "properties": [{"name": "count", "type": "int", "value": 4}]},
                                         {"id": 2, "type": "Probe", "point": true, "x": 0, "y": 0,
                                          "properties": [{"name": "target", "type": "object", "value": 1}]})"));
    // "First" repeats the component type Probe and the child name "Lid" to override parts of the
    // prefab, and adds the new child "Extra". "Second" changes only the tag, so it shows the
    // prefab's own values.
    content.Write("game.scene.json", ContentFixture::SceneWithLevels({"levels/level-1.tmj"}, R"(
      {"name": "First", "prefab": "prefabs/Box.json", "position": [10, 0],
       "components": [{"type": "Probe", "count": 7, "enabled": false}],
       "children": [{"name": "Lid", "components": [{"type": "Probe", "count": 9}]},
                    {"name": "Extra", "components": [{"type": "Probe", "target": "/First/Lid"}]}]},
      {"name": "Second", "prefab": "prefabs/Box.json", "tag": "Other"})"));
  }

  Probe* ProbeAt(Scene& scene, const std::string& path) {
    GameObject* o = scene.FindByPath(path);
    // Null stands for a missing object as well as for an object without a Probe.
    return o ? o->GetComponent<Probe>() : nullptr;
  }

  ContentFixture content;
};

TEST_F(PrefabAndDumpTest, InstanceKeysOverrideThePrefab) {
  TestScene test;
  SceneLoader loader(content.dir());
  ASSERT_EQ(loader.Load(test.scene()), std::vector<std::string>{});
  Scene& scene = test.scene();

  Probe* first = ProbeAt(scene, "/First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count, 7);
  // Components merge field by field: count was replaced above, while label was not mentioned by
  // the instance and keeps the prefab's value.
  EXPECT_EQ(first->label, "base");
  EXPECT_FALSE(first->enabled());
  EXPECT_EQ(scene.FindByPath("/First")->tag, "Crate");
  EXPECT_EQ(ProbeAt(scene, "/First/Lid")->count, 9);
  // Two and not three, because the instance's "Lid" was merged into the prefab's child of that
  // name.
  EXPECT_EQ(scene.FindByPath("/First")->transform().childCount(), 2);
  EXPECT_EQ(scene.FindByPath("/First")->transform().GetChild(1)->gameObject().name, "Extra");
  // A world position: the instance's (10, 0) plus the Lid's own (0, 1) from the prefab.
  EXPECT_EQ(scene.FindByPath("/First/Lid")->transform().position(), Vec3(10, 1, 0));

  // Relative paths in the prefab resolve inside each instance.
  Probe* second = ProbeAt(scene, "/Second");
  EXPECT_EQ(scene.FindByPath("/Second")->tag, "Other");
  EXPECT_EQ(second->count, 1);
  EXPECT_EQ(second->target.Get(), scene.FindByPath("/Second/Lid"));
  EXPECT_EQ(first->target.Get(), scene.FindByPath("/First/Lid"));
  EXPECT_EQ(ProbeAt(scene, "/Second/Lid")->target.Get(), scene.FindByPath("/Second"));

  // Placed by a level: its properties override, its object reference reaches it.
  Probe* placed = ProbeAt(scene, "/Levels/level-1/Box");
  ASSERT_NE(placed, nullptr);
  // The level's count property reaches the Probe on the Box itself and replaces the prefab's 1.
  EXPECT_EQ(placed->count, 4);
  EXPECT_EQ(placed->target.Get(), scene.FindByPath("/Levels/level-1/Box/Lid"));
  // The map's object id 1 leads to the root of the placed prefab.
  EXPECT_EQ(ProbeAt(scene, "/Levels/level-1/Probe")->target.Get(), scene.FindByPath("/Levels/level-1/Box"));

  // Awake waits for the whole build and skips the inactive level.
  EXPECT_EQ(first->awakeCount, 1);
  // The first Probe was woken although it is disabled, so only the inactive level explains the 0
  // here.
  EXPECT_EQ(placed->awakeCount, 0);
}

TEST_F(PrefabAndDumpTest, RebuildGivesTheSameStateAsTheFirstBuild) {
  TestScene test;
  SceneLoader loader(content.dir());
  ASSERT_EQ(loader.Load(test.scene()), std::vector<std::string>{});
  // Taken before the changes below, as the state to return to.
  const std::string built = StateDump::Write(test.scene(), test.settings()).dump();

  // Change the scene and the disk; the reload works from what was parsed.
  test.scene().FindByPath("/First")->GetComponent<Probe>()->count = 100;
  test.scene().CreateObject("Stray");
  test.scene().SetTimeScale(0.5f);
  // If Rebuild read the file again, this text would come back as a bad JSON fault.
  content.Write("prefabs/Box.json", "not json any more");
  ASSERT_EQ(loader.Rebuild(test.scene()), std::vector<std::string>{});
  // The dump contains the time scale, so it is put back by hand; the comparison is about what
  // Rebuild restores in the scene.
  test.scene().SetTimeScale(1);
  EXPECT_EQ(StateDump::Write(test.scene(), test.settings()).dump(), built);

  loader.InstallReloadHandler(test.scene());
  test.scene().FindByPath("/Second")->SetActive(false);
  test.scene().RequestReload();
  // The request is carried out by the frame loop, so a frame has to pass before the result can be
  // seen.
  test.Frames(1);
  EXPECT_TRUE(test.scene().FindByPath("/Second")->activeSelf());
  // Only the objects are compared, since the frame just run would change the frame number in a
  // full dump. Objects are looked up again by path because a rebuild replaces them.
  EXPECT_EQ(StateDump::WriteObjects(test.scene()).dump(), Json::parse(built)["objects"].dump());
}

TEST_F(PrefabAndDumpTest, DumpIsDeterministicAndComplete) {
  std::string texts[2];
  // Each round has its own scene and loader, so addresses or leftover state that found their way
  // into the dump would show as a difference.
  for (auto& text : texts) {
    TestScene test;
    test.settings().SetInt("coin_counter_pref", 12);
    SceneLoader loader(content.dir());
    ASSERT_EQ(loader.Load(test.scene()), std::vector<std::string>{});
    test.Frames(3);
    text = StateDump::Write(test.scene(), test.settings()).dump();
  }
  // Comparing the text also covers the order of keys and objects, not just the values.
  EXPECT_EQ(texts[0], texts[1]);

  const Json dump = Json::parse(texts[0]);
  EXPECT_EQ(dump["frame"], 3);
  EXPECT_EQ(dump["timeScale"], 1);
  EXPECT_EQ(dump["settings"]["coin_counter_pref"], 12);
  const Json& objects = dump["objects"];
  std::vector<std::string> paths;
  for (const Json& o : objects) paths.push_back(o["path"]);
  // Parents come before their children and siblings keep their order, so the level's objects stand
  // before "/First". The inactive level is included.
  const std::vector<std::string> expected = {"/Levels",
                                             "/Levels/level-1",
                                             "/Levels/level-1/Ground",
                                             "/Levels/level-1/Box",
                                             "/Levels/level-1/Box/Lid",
                                             "/Levels/level-1/Probe",
                                             "/First",
                                             "/First/Lid",
                                             "/First/Extra",
                                             "/Second",
                                             "/Second/Lid"};
  EXPECT_EQ(paths, expected);
  // Index 6 is "/First" in the list above.
  const Json& first = objects[6];
  EXPECT_EQ(first["tag"], "Crate");
  EXPECT_EQ(first["active"], true);
  EXPECT_EQ(first["position"], Json::array({10, 0, 0}));
  const Json& probe = first["components"]["Probe"];
  EXPECT_EQ(probe["enabled"], false);
  EXPECT_EQ(probe["count"], 7);
  // References are written as the path of their object, and an unset one as null.
  EXPECT_EQ(probe["target"], "/First/Lid");
  EXPECT_EQ(probe["spare"], nullptr);
  // Private fields are dumped too, although content may not set them.
  EXPECT_EQ(probe["secret"], 0);
  EXPECT_EQ(objects[1]["components"]["LevelRoot"]["size"], Json::array({2, 2}));
}

}  // namespace
}  // namespace cavekey::testing
