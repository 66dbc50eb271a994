// content/cavekey.tiled-project, the Tiled project level designers place objects from,
// against the game: every class of it is a prefab and every prefab a class of it, every
// property the shipped maps set is one of its class's members, and a map placing every
// class with every member at the project's default passes --check.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::ShippedContent;
using cavekey::testing::WriteFile;
using nlohmann::json;

// The map built below measures 64 by 10 cells. GROUND is both the number of filled rows at its
// bottom and the height, counted upwards from the bottom edge, at which the objects stand.
constexpr int COLUMNS = 64;
constexpr int ROWS = 10;
constexpr int GROUND = 2;
constexpr float TILE = 64;

// class name -> its members, from the project.
std::map<std::string, json> Classes() {
  // The project's property types can hold other kinds besides classes, so only entries of type
  // "class" are kept. The map sorts by name, which makes the order of placement below the same on
  // every run.
  const json project = json::parse(ReadFile(ShippedContent() / "cavekey.tiled-project"));
  std::map<std::string, json> classes;
  for (const json& type : project["propertyTypes"]) {
    if (type["type"] == "class") classes[type["name"].get<std::string>()] = type["members"];
  }
  return classes;
}

// A non-empty "class" wins over "type", since a map may name an object's class under either key.
// An object with neither gives an empty string, which the caller takes as a plain object.
std::string ClassOf(const json& object) {
  const std::string type = object.value("class", "");
  return type.empty() ? object.value("type", "") : type;
}

// Comparing whole sets catches a difference both ways: a prefab without a class and a class
// without a prefab. Prefabs go by file name without the extension, not by a name inside the file.
TEST(TiledProject, ItsClassesAreThePrefabsAndHoldEveryPropertyTheMapsSet) {
  const auto classes = Classes();
  std::set<std::string> prefabs;
  for (const auto& entry : fs::directory_iterator(ShippedContent() / "prefabs")) {
    if (entry.path().extension() == ".json") prefabs.insert(entry.path().stem().string());
  }
  std::set<std::string> named;
  for (const auto& [name, members] : classes) named.insert(name);
  EXPECT_EQ(named, prefabs);

  // Each entry of the folder is parsed whatever its extension, so a file there that is not JSON
  // throws and fails the test.
  for (const auto& entry : fs::directory_iterator(ShippedContent() / "levels")) {
    const json map = json::parse(ReadFile(entry.path()));
    for (const json& layer : map["layers"]) {
      // Tile layers have no "objects" key; the empty default lets them pass through the loop.
      for (const json& object : layer.value("objects", json::array())) {
        const std::string type = ClassOf(object);
        if (type.empty()) continue;
        ASSERT_TRUE(classes.count(type)) << entry.path().filename() << ": " << type;
        for (const json& property : object.value("properties", json::array())) {
          bool found = false;
          for (const json& m : classes.at(type)) {
            // Name and type must both match, so a property of the right name stored as an int
            // fails where the class declares a float.
            found = found || (m["name"] == property["name"] && m["type"] == property["type"]);
          }
          EXPECT_TRUE(found) << entry.path().filename() << ": " << type << "." << property["name"] << " ("
                             << property["type"] << ") is not in the project";
        }
      }
    }
  }
}

class TiledProjectCheckTest : public InFreshFolder {};

// One object of every class in a row on flat ground, each member set as Tiled would set it
// from the project's default; object members take the objects they must name.
TEST_F(TiledProjectCheckTest, EveryClassWithItsDefaultsPassesCheck) {
  // Maps an object member to the name of the placed object it points at. The lookup uses at(), so
  // a class that gains an object member not listed here makes the test throw until a target is
  // added.
  const std::map<std::string, std::string> targets = {
      {"keyObject", "Key"},   {"assosicatedDoor", "LiftDoor"}, {"leftPoint", "Low"},   {"leftObject", "Low"},
      {"rightPoint", "High"}, {"rightObject", "High"},         {"topYPosition", "Top"}};
  json objects = json::array();
  std::map<std::string, int> ids;
  int nextId = 1;
  // Takes tiles with y counted upwards and writes Tiled's pixels, where y runs down and a box is
  // placed by its top left corner. A box at x 2.5, y 2 lands at 128, 448 and fills row 7, right
  // above the ground; a point at the same place lands at 160, 512. It returns an index, not a
  // reference, because a later push_back may move the array's elements.
  const auto place = [&](const std::string& name, const std::string& type, float x, float y, bool point) {
    json object = {{"id", nextId},
                   {"name", name},
                   {"type", type},
                   {"rotation", 0},
                   {"visible", type != "Key"},
                   {"x", (x - (point ? 0 : 0.5f)) * TILE},
                   {"y", (ROWS - y - (point ? 0 : 1)) * TILE},
                   {"width", point ? 0 : TILE},
                   {"height", point ? 0 : TILE}};
    if (point) object["point"] = true;
    ids[name] = nextId++;
    objects.push_back(object);
    return objects.size() - 1;
  };
  // These three have no class; they exist only to be named by the object members in targets.
  place("Low", "", 50.5f, GROUND, true);
  place("High", "", 54.5f, GROUND + 4, true);
  place("Top", "", 40.5f, GROUND + 6, true);
  const auto classes = Classes();
  float x = 2.5f;
  std::map<std::string, size_t> placed;
  for (const auto& [name, members] : classes) {
    // Marker gets no object, so it has no entry in placed and the second pass skips it as well.
    if (name == "Marker") continue;
    const bool point = name == "StartPosition" || name == "CaveDoor" || name == "Backdrop";
    placed[name] = place(name, name, x, GROUND, point);
    // Boxes are one tile wide, so a step of two leaves an empty tile between neighbours: 2 to 3,
    // then 4 to 5.
    x += 2;
  }
  // Properties need a second pass because an object member holds an id, and its target may come
  // later in name order than the class that refers to it. By now ids is complete.
  for (const auto& [name, members] : classes) {
    if (!placed.count(name)) continue;
    json properties = json::array();
    for (const json& m : members) {
      // A member already has the name, type and value of a property, so it is copied whole. Only
      // an object member needs its value replaced, by the id of a real object in this map.
      json property = m;
      if (m["type"] == "object") property["value"] = ids.at(targets.at(m["name"].get<std::string>()));
      properties.push_back(property);
    }
    objects[placed[name]]["properties"] = properties;
  }
  json ground = json::array();
  json cover = json::array();
  // Row 0 is the top and the cells are written row by row, so rows 8 and 9 form the ground. The
  // cover is a single tile at column 60 of row 7, the row the boxes stand in.
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      ground.push_back(row >= ROWS - GROUND ? 2 : 0);
      cover.push_back(row == ROWS - GROUND - 1 && column == 60 ? 5 : 0);
    }
  }
  const auto layer = [](int id, const char* name, const json& data) {
    return json{{"id", id},       {"name", name}, {"type", "tilelayer"}, {"data", data}, {"width", COLUMNS},
                {"height", ROWS}, {"opacity", 1}, {"visible", true},     {"x", 0},       {"y", 0}};
  };
  json coverLayer = layer(2, "SecretCover", cover);
  coverLayer["properties"] = json::array({{{"name", "solid"}, {"type", "bool"}, {"value", false}}});
  // Tile numbers in the layers count from firstgid, so 2 and 5 are tiles 1 and 4 of the tileset.
  // Its path is relative to the levels folder the map is written to. nextobjectid is one past the
  // last id given out.
  const json map = {{"type", "map"},
                    {"version", "1.8"},
                    {"tiledversion", "1.8.2"},
                    {"orientation", "orthogonal"},
                    {"renderorder", "right-down"},
                    {"infinite", false},
                    {"width", COLUMNS},
                    {"height", ROWS},
                    {"tilewidth", 64},
                    {"tileheight", 64},
                    {"nextlayerid", 4},
                    {"nextobjectid", nextId},
                    {"properties", json::array({{{"name", "name"}, {"type", "string"}, {"value", "Every Class"}}})},
                    {"tilesets", json::array({{{"firstgid", 1}, {"source", "../tilesets/ground.tsj"}}})},
                    {"layers", json::array({layer(1, "Ground", ground),
                                            coverLayer,
                                            {{"id", 3},
                                             {"name", "Objects"},
                                             {"type", "objectgroup"},
                                             {"draworder", "topdown"},
                                             {"objects", objects},
                                             {"opacity", 1},
                                             {"visible", true},
                                             {"x", 0},
                                             {"y", 0}}})}};
  const fs::path content = cavekey::testing::CopyShowcaseContent(folder / "content");
  WriteFile(content / "levels" / "level-1.tmj", map.dump(1));
  const auto run = RunGame({"--check", "--content", content.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  // Status 0 alone is not enough: output that names this map fails the test too, even if the run
  // itself succeeded.
  EXPECT_EQ(run.output.find("levels/level-1.tmj"), std::string::npos) << run.output;
}

}  // namespace
