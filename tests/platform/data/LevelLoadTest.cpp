/*
 * Checks that loading a Tiled map builds the expected level objects in a scene. Each test hands
 * map text to Load, which writes it as the one level file the scene names, runs a new SceneLoader
 * over the content folder and keeps the reported faults. The tests first require that list to be
 * empty and then look objects up by path, the level being at /Levels/level-1. SetUp must come
 * first, since it registers the component types and writes the scene and the Probe prefab that the
 * maps refer to.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/core/Scene.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/LevelRoot.h"
#include "platform/data/Marker.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TileLayer.h"
#include "platform/physics/GroundCollider.h"
#include "support/TestScene.h"

namespace cavekey::testing {
namespace {

using namespace platform;

class LevelLoadTest : public ::testing::Test {
 protected:
  // The prefab gives target the path ".", the probe's own object, so an instance that sets no
  // target of its own ends up pointing at itself.
  void SetUp() override {
    RegisterDataTestTypes();
    content.Write("game.scene.json", ContentFixture::SceneWithLevels({"levels/level-1.tmj"}));
    content.Write("prefabs/Probe.json", R"({"components": [{"type": "Probe", "target": "."}]})");
  }
  // The map has to be on disk before the loader runs, and the builder has to be added before Load
  // for solid layers to get their colliders.
  void Load(const std::string& map) {
    content.Write("levels/level-1.tmj", map);
    loader = std::make_unique<SceneLoader>(content.dir());
    loader->AddTileLayerBuilder(&groundBuilder);
    faults = loader->Load(test.scene());
  }
  GameObject* Find(const std::string& path) { return test.scene().FindByPath(path); }
  // A missing object gives a position no test expects, so the comparison fails with a readable
  // value instead of dereferencing null.
  Vec3 At(const std::string& path) {
    GameObject* o = Find(path);
    return o ? o->transform().position() : Vec3{-999, -999, -999};
  }

  ContentFixture content;
  // Declared before loader, which is given its address: members are destroyed in reverse order, so
  // the loader goes first.
  GroundBuilder groundBuilder;
  TestScene test;
  std::unique_ptr<SceneLoader> loader;
  std::vector<std::string> faults;
};

TEST_F(LevelLoadTest, MapsTiledPixelsToWorldUnitsWithYUp) {
  // 4 x 3 tiles of 64 px: the map's bottom edge is y = 0, its top y = 3.
  Load(ContentFixture::Map(4, 3, "0,0,0,0, 0,0,0,0, 1,1,1,1",
                           R"({"id": 1, "name": "Spot", "type": "Probe", "point": true, "x": 128, "y": 64},
                              {"id": 2, "name": "Box", "type": "Probe", "x": 64, "y": 64, "width": 128, "height": 64},
                              {"id": 3, "name": "Tile", "type": "Probe", "gid": 1, "x": 0, "y": 192, "width": 64, "height": 64},
                              {"id": 4, "name": "Turned", "type": "Probe", "x": 0, "y": 0, "width": 128, "height": 64,
                               "rotation": 90})"));
  // Comparing with an empty list rather than testing empty() prints the faults on failure, and the
  // ASSERT stops the test before it uses objects that were not made.
  ASSERT_EQ(faults, std::vector<std::string>{});
  // A point maps directly: x = 128 / 64 = 2 and y = 3 - 64 / 64 = 2.
  EXPECT_EQ(At("/Levels/level-1/Spot"), Vec3(2, 2, 0));
  // A rectangle is placed by its centre while Tiled stores its top-left corner: the centre is (64
  // + 64, 64 + 32) = (128, 96) px, so y = 3 - 1.5.
  EXPECT_EQ(At("/Levels/level-1/Box"), Vec3(2, 1.5f, 0));
  // Tiled anchors a tile object, one with a gid, at its bottom-left corner, so the centre is half
  // a tile above y = 192: 160 px from the top, or 3 - 2.5 = 0.5.
  EXPECT_EQ(At("/Levels/level-1/Tile"), Vec3(0.5f, 0.5f, 0));
  // Turned a quarter clockwise about its top-left corner, the centre hangs below it.
  const Vec3 turned = At("/Levels/level-1/Turned");
  // Unturned, the centre lies (1, 0.5) right of and below the corner at (0, 3). The clockwise turn
  // makes that 0.5 left and 1 below, giving (-0.5, 2). The tolerance leaves room for rounding.
  EXPECT_NEAR(turned.x, -0.5f, 1e-5f);
  EXPECT_NEAR(turned.y, 2.0f, 1e-5f);
  // Tiled counts degrees clockwise; with y up a positive angle is counterclockwise, hence the
  // changed sign.
  EXPECT_FLOAT_EQ(Find("/Levels/level-1/Turned")->transform().rotation(), -90.0f);
}

TEST_F(LevelLoadTest, TheMapsNamePropertyNamesTheLevel) {
  // The property only fills levelName; the object keeps the name taken from the file, which is why
  // the path below is still level-1. The fragment brings its own trailing comma because it is
  // spliced in among the map's other keys.
  Load(ContentFixture::Map(2, 1, "0, 0", "",
                           R"("properties": [{"name": "name", "type": "string", "value": "Goblin Ridge"}], )"));
  ASSERT_EQ(faults, std::vector<std::string>{});
  const auto* root = Find("/Levels/level-1")->GetComponent<LevelRoot>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->levelName, "Goblin Ridge");
}

TEST_F(LevelLoadTest, MakesAnInactiveLevelWithItsTileLayers) {
  // Row 0 is the top one: only its third cell is filled, while the whole bottom row is, which
  // makes four cells.
  Load(ContentFixture::Map(3, 2, "0,0,1, 1,1,1",
                           R"({"id": 1, "name": "StartPosition", "point": true, "x": 32, "y": 64})"));
  ASSERT_EQ(faults, std::vector<std::string>{});
  GameObject* level = Find("/Levels/level-1");
  ASSERT_NE(level, nullptr);
  // The level is found although it is inactive, so lookup by path does not depend on the active
  // state.
  EXPECT_FALSE(level->activeSelf());
  const auto* root = level->GetComponent<LevelRoot>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->size, Vec2(3, 2));
  EXPECT_EQ(root->source, "levels/level-1.tmj");

  const auto* ground = Find("/Levels/level-1/Ground")->GetComponent<TileLayer>();
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(ground->solid);
  EXPECT_EQ(ground->grid()->filledCount(), 4);
  EXPECT_FALSE(ground->grid()->Filled(0, 0));
  ASSERT_NE(ground->grid()->SpriteAt(2, 0), nullptr);
  EXPECT_EQ(*ground->grid()->SpriteAt(2, 0), "tile_stone");
  // Cell origins are bottom-left corners in world units, so the top row of a map two tiles high
  // starts at y = 1.
  EXPECT_EQ(ground->grid()->CellOrigin(2, 0), Vec2(2, 1));
  // The solid cells make one closed loop: an L of 4 cells has 6 corners.
  const auto* collider = Find("/Levels/level-1/Ground")->GetComponent<GroundCollider>();
  ASSERT_NE(collider, nullptr);
  ASSERT_EQ(collider->chains().size(), 1u);
  // A closed chain repeats its first point at the end: 6 corners + 1 = 7.
  EXPECT_EQ(collider->chains()[0].size(), 7u);

  // An untyped named point is a plain marker.
  GameObject* start = Find("/Levels/level-1/StartPosition");
  ASSERT_NE(start, nullptr);
  EXPECT_NE(start->GetComponent<Marker>(), nullptr);
  // The point at (32, 64) px in a map two units high becomes x = 0.5 and y = 2 - 1 = 1.
  EXPECT_EQ(start->transform().position(), Vec3(0.5f, 1, 0));
}

TEST_F(LevelLoadTest, ReadsLayerSolidityAndBase64Data) {
  // Two cells, ids 1 and 0, little-endian.
  const std::string map = R"({"orientation": "orthogonal", "width": 2, "height": 1, "tilewidth": 64, "tileheight": 64,
    "tilesets": [{"firstgid": 1, "name": "t", "tilecount": 1,
                  "tiles": [{"id": 0, "properties": [{"name": "sprite", "type": "string", "value": "tile_earth"}]}]}],
    "layers": [{"type": "group", "name": "Back", "layers": [
                 {"type": "tilelayer", "name": "Decor", "width": 2, "height": 1, "encoding": "base64",
                  "data": "AQAAAAAAAAA=", "properties": [{"name": "solid", "type": "bool", "value": false}]}]}]})";
  // The group "Back" gets no object of its own in the path: its layer is found directly under the
  // level. The tile has no image here, so its sprite name has to come from the "sprite" property.
  Load(map);
  ASSERT_EQ(faults, std::vector<std::string>{});
  const auto* decor = Find("/Levels/level-1/Decor")->GetComponent<TileLayer>();
  ASSERT_NE(decor, nullptr);
  EXPECT_FALSE(decor->solid);
  // With solid set to false the ground builder must leave the layer without a collider.
  EXPECT_EQ(Find("/Levels/level-1/Decor")->GetComponent<GroundCollider>(), nullptr);
  EXPECT_EQ(*decor->grid()->SpriteAt(0, 0), "tile_earth");
  EXPECT_FALSE(decor->grid()->Filled(1, 0));
}

TEST_F(LevelLoadTest, ObjectPropertiesSetFieldsAndReferences) {
  // Both instances are called "Twin": the reference must still reach object 2 itself.
  Load(ContentFixture::Map(2, 2, "0,0,0,0",
                           R"({"id": 1, "name": "Twin", "type": "Probe", "point": true, "x": 0, "y": 0, "properties": [
            {"name": "target", "type": "object", "value": 2},
            {"name": "Probe.count", "type": "int", "value": 3},
            {"name": "speed", "type": "float", "value": 2.5},
            {"name": "tint", "type": "color", "value": "#80ff0000"},
            {"name": "offset", "type": "string", "value": "[1, 2]"},
            {"name": "label", "type": "string", "value": "[not json"},
            {"name": "spare", "type": "string", "value": "/Levels"}]},
         {"id": 2, "name": "Twin", "type": "Probe", "point": true, "x": 64, "y": 0,
          "properties": [{"name": "spare", "type": "object", "value": 0}]})"));
  ASSERT_EQ(faults, std::vector<std::string>{});
  const auto& children = Find("/Levels/level-1")->transform().children();
  ASSERT_EQ(children.size(), 3u);
  // Children are taken by index because both probes share one name and a path could not tell them
  // apart. Index 0 is the tile layer's object, and the probes follow in map order.
  auto* first = children[1]->gameObject().GetComponent<Probe>();
  auto* second = children[2]->gameObject().GetComponent<Probe>();
  EXPECT_EQ(first->target.Get(), &second->gameObject());
  // Object 2 sets no target, so the prefab's "." still applies and has to resolve to this
  // instance, not to the first one.
  EXPECT_EQ(second->target.Get(), &second->gameObject());
  // The property was written as "Probe.count": a component name before the dot picks the
  // component, while a bare name such as "speed" works as well.
  EXPECT_EQ(first->count, 3);
  EXPECT_FLOAT_EQ(first->speed, 2.5f);
  EXPECT_FLOAT_EQ(first->tint.r, 1.0f);
  // Tiled writes colours as #AARRGGBB, so the leading 80 is the alpha, 128 of 255, and the ff
  // after it is red.
  EXPECT_NEAR(first->tint.a, 128.0f / 255.0f, 1e-6f);
  // A string holding a JSON array fills a vector field, but the label below looks like JSON
  // without being valid and must be kept as plain text.
  EXPECT_EQ(first->offset, Vec2(1, 2));
  EXPECT_EQ(first->label, "[not json");
  EXPECT_EQ(first->spare.Get(), Find("/Levels"));
  // Tiled stores an unset object reference as id 0, which has to give an empty reference and no
  // fault.
  EXPECT_FALSE(second->spare);
}

TEST_F(LevelLoadTest, ReadsAnExternalTilesetBesideTheMap) {
  // The tileset names its sprites by image: folder and extension are dropped, so
  // "../art/tile_earth.png" becomes "tile_earth".
  content.Write("tilesets/ground.tsj", R"({"name": "ground", "tilecount": 2, "columns": 0,
      "tiles": [{"id": 0, "image": "../art/tile_grass_mid.png"}, {"id": 1, "image": "../art/tile_earth.png"}]})");
  // The source path is relative to the map's own folder, levels/. With firstgid 5, gid 6 is tile
  // 1. The second value is 2147483648 + 5: the top bit is Tiled's horizontal flip flag, and the
  // remaining 5 is tile 0.
  Load(R"({"orientation": "orthogonal", "width": 2, "height": 1, "tilewidth": 64, "tileheight": 64,
           "tilesets": [{"firstgid": 5, "source": "../tilesets/ground.tsj"}],
           "layers": [{"type": "tilelayer", "name": "Ground", "width": 2, "height": 1, "data": [6, 2147483653]}]})");
  ASSERT_EQ(faults, std::vector<std::string>{});
  const TileGrid* grid = Find("/Levels/level-1/Ground")->GetComponent<TileLayer>()->grid();
  EXPECT_EQ(*grid->SpriteAt(0, 0), "tile_earth");
  EXPECT_EQ(*grid->SpriteAt(1, 0), "tile_grass_mid");
  // The flag must be taken off before the tile is looked up and still be kept with the cell.
  EXPECT_EQ(grid->FlipsAt(1, 0), TileGrid::FLIP_X);
}

}  // namespace
}  // namespace cavekey::testing
