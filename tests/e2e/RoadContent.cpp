/*
 * Prepares game content on disk for end-to-end runs and writes the input script that plays it. A
 * RoadContent works on its own copy of the showcase content, made on construction. Levels travel
 * as Tiled JSON: read back or built in memory, edited there, then stored, and only the storing
 * step changes what a run will load. Making a level playable also takes entries in the scene file,
 * which AddLevel keeps in step with the map file. RoadScript touches no files; it only turns frame
 * numbers into sorted lines of input.
 */
#include "e2e/RoadContent.h"

#include <algorithm>
#include <map>

#include "support/Binary.h"

namespace cavekey::testing {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int TILE = 64;
// Tile numbers in the map data are global ids. The tileset below starts at 1, so 7 is its tile 6
// and 2 its tile 1; 0 leaves a cell empty.
constexpr int STONE = 7;
constexpr int GRASS = 2;

// `top` counts cells up from the bottom of the map, while Tiled's y runs down in pixels to the
// object's upper edge. With 10 rows and top 2, y is (10 - 2 - 1) * 64 = 448, so the object's lower
// edge is at 512, where the third row from the bottom ends.
json TileObject(int id, const std::string& type, int column, int top, int rows) {
  return {{"id", id},
          {"name", type},
          {"type", type},
          {"rotation", 0},
          {"visible", true},
          {"x", column * TILE},
          {"y", (rows - top - 1) * TILE},
          {"width", TILE},
          {"height", TILE}};
}

// Takes x and y in cells, y counted up from the bottom of the map, and fractions are allowed:
// (3.5, 2) in 10 rows becomes pixel (224, 512).
json PointObject(int id, const std::string& type, double x, double y, int rows) {
  return {{"id", id},      {"name", type},           {"type", type}, {"rotation", 0}, {"visible", true},
          {"x", x * TILE}, {"y", (rows - y) * TILE}, {"width", 0},   {"height", 0},   {"point", true}};
}

json Property(const std::string& name, const std::string& type, const json& value) {
  return {{"name", name}, {"type", type}, {"value", value}};
}

}  // namespace

RoadContent::RoadContent(const fs::path& folder) : dir_(folder / "content") { CopyShowcaseContent(dir_); }

void RoadContent::AddLevel(const std::string& stem, const json& map, bool first) {
  // The file list, the level list and the start list all go through this one helper, so a level
  // lands at the same end of each. Entries already there are not looked for, so a stem added twice
  // is listed twice.
  const auto put = [first](json& list, const std::string& entry) {
    list.insert(first ? list.begin() : list.end(), entry);
  };
  WriteLevel(stem, map);
  const fs::path sceneFile = dir_ / "game.scene.json";
  json scene = json::parse(ReadFile(sceneFile));
  put(scene["levels"]["files"], "levels/" + stem + ".tmj");
  for (json& object : scene["objects"]) {
    if (object.value("name", "") != "GameManager") continue;
    for (json& component : object["components"]) {
      if (component["type"] != "GameManager") continue;
      put(component["levelsList"], "/Levels/" + stem);
      put(component["startingPositionsList"], "/Levels/" + stem + "/StartPosition");
    }
  }
  WriteFile(sceneFile, scene.dump(1));
}

void RoadContent::WriteLevel(const std::string& stem, const json& map) {
  WriteFile(dir_ / "levels" / (stem + ".tmj"), map.dump(1));
}

json RoadContent::Level(const std::string& stem) const {
  return json::parse(ReadFile(dir_ / "levels" / (stem + ".tmj")));
}

// An object without a width, such as a point, is judged by its x alone. Tile layers are skipped,
// so the ground stays under the cleared stretch. With 64-pixel tiles and columns 60 to 110, a
// one-tile object in column 60 has its centre at 60.5 and goes; one in column 110 stays.
void RoadContent::ClearColumns(json& map, int first, int last) {
  const double tile = map["tilewidth"];
  for (json& layer : map["layers"]) {
    if (layer["type"] != "objectgroup") continue;
    json& objects = layer["objects"];
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&](const json& o) {
                                   const double centre = (o.value("x", 0.0) + o.value("width", 0.0) / 2) / tile;
                                   return centre >= first && centre < last;
                                 }),
                  objects.end());
  }
}

json RoadContent::ShortRoad() {
  constexpr int COLUMNS = 33;
  constexpr int ROWS = 10;
  constexpr int GROUND = 2;
  json data = json::array();
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      // Map data is stored row by row from the top, so the height above the bottom is worked out
      // here: row 9 gives 0 and becomes stone, row 8 gives 1 and becomes grass.
      const int fromBottom = ROWS - 1 - row;
      data.push_back(fromBottom == 0 ? STONE : fromBottom == 1 ? GRASS : 0);
    }
  }
  json objects = json::array();
  // Numbers objects from 1 in the order they are added, replacing the 0 passed to the builders,
  // and returns the id so that another object can refer to it.
  const auto add = [&](json object) {
    object["id"] = static_cast<int>(objects.size()) + 1;
    objects.push_back(std::move(object));
    return objects.back()["id"].get<int>();
  };
  json start = PointObject(0, "StartPosition", 3.5, GROUND, ROWS);
  start["name"] = "StartPosition";
  add(start);
  // The walls stand in columns -1 and 33, just outside the map. Their 40 cells run from 26 above
  // its top to 4 below its bottom, and the collider size repeats that height.
  for (const int x : {-1, COLUMNS}) {
    json wall = TileObject(0, "SideWall", x, 0, ROWS);
    wall["y"] = -26 * TILE;
    wall["height"] = 40 * TILE;
    // json::array is spelled out because bare braces around a single json value can be taken as a
    // copy of it instead of a list of one.
    wall["properties"] = json::array({Property("BoxCollider.size", "string", "[1, 40]")});
    add(wall);
  }
  add(TileObject(0, "Crate", 8, GROUND, ROWS));
  for (const double x : {11.5, 12.5}) {
    json coin = PointObject(0, "Coin", x, GROUND + 0.6, ROWS);
    coin["properties"] = json::array({Property("Body.bodyType", "int", 1)});
    add(coin);
  }
  // The key has to be added before the chest, whose keyObject property holds the key's id. Both
  // stand in the same cell.
  json key = TileObject(0, "Key", 16, GROUND, ROWS);
  key["visible"] = false;
  const int keyId = add(key);
  json chest = TileObject(0, "Chest", 16, GROUND, ROWS);
  chest["properties"] = json::array({Property("keyObject", "object", keyId)});
  add(chest);
  json door = PointObject(0, "CaveDoor", 31.5, GROUND, ROWS);
  door["properties"] = {Property("BoxCollider.size", "string", "[2.1, 12]"),
                        Property("BoxCollider.offset", "string", "[0.45, 6]")};
  add(door);
  // Nine objects were added, so nextobjectid comes out as 10, the first free id.
  return {{"compressionlevel", -1},
          {"height", ROWS},
          {"width", COLUMNS},
          {"infinite", false},
          {"layers",
           {{{"data", data},
             {"height", ROWS},
             {"id", 1},
             {"name", "Ground"},
             {"opacity", 1},
             {"type", "tilelayer"},
             {"visible", true},
             {"width", COLUMNS},
             {"x", 0},
             {"y", 0}},
            {{"draworder", "topdown"},
             {"id", 2},
             {"name", "Objects"},
             {"objects", objects},
             {"opacity", 1},
             {"type", "objectgroup"},
             {"visible", true},
             {"x", 0},
             {"y", 0}}}},
          {"nextlayerid", 3},
          {"nextobjectid", objects.size() + 1},
          {"orientation", "orthogonal"},
          {"renderorder", "right-down"},
          {"tiledversion", "1.8.2"},
          {"tileheight", TILE},
          {"tilewidth", TILE},
          {"tilesets", {{{"firstgid", 1}, {"source", "../tilesets/ground.tsj"}}}},
          {"type", "map"},
          {"version", "1.8"}};
}

// The multimap sorts by frame and keeps lines of the same frame in the order they were inserted,
// so at a turn Left goes up before Right goes down. A halt {256, 380, 25} lets Right go at 256,
// holds Left from 330 to 355 and Right from 355 on. A sweep therefore needs at least 2 * sweep
// frames between `from` and `to`.
std::string RoadScript(int start, const std::vector<int>& jumps, const std::vector<Halt>& halts, int next) {
  std::multimap<int, std::string> lines{
      {30, "click PlayButton"}, {start, "key Right down"}, {next, "click NextButton"}};
  // Swings go on during halts as well, and stop before the click on Next.
  for (int frame = start; frame < next; frame += 12) lines.emplace(frame, "key q press");
  for (const int frame : jumps) lines.emplace(frame, "key space press");
  for (const Halt& halt : halts) {
    lines.emplace(halt.from, "key Right up");
    if (halt.sweep > 0) {
      lines.emplace(halt.to - 2 * halt.sweep, "key Left down");
      lines.emplace(halt.to - halt.sweep, "key Left up");
      lines.emplace(halt.to - halt.sweep, "key Right down");
    }
    lines.emplace(halt.to, "key Right down");
  }
  std::string text;
  for (const auto& [frame, line] : lines) text += std::to_string(frame) + " " + line + "\n";
  return text;
}

}  // namespace cavekey::testing
