/*
 * Builds a Tiled map as JSON text for tests. The constructor fixes the size, Point and SideWalls
 * append to one object list and draw ids from one counter, and Text works out the tile rows and
 * wraps both layers into a map. Text is a snapshot, so objects have to be added before it is
 * called. Callers give positions in world units with y up from the bottom, while the map stores
 * pixels with y down from the top.
 */
#include "support/ArenaMap.h"

namespace cavekey::testing {

using nlohmann::json;

namespace {

// Pixels to a tile, and also to a world unit.
constexpr int TILE = 64;
// Local ids of tilesets/ground.tsj plus its first gid.
constexpr int GRASS = 2;
constexpr int EARTH = 5;
constexpr int STONE = 7;

}  // namespace

ArenaMap::ArenaMap(int columns, int rows, int groundRows) : columns_(columns), rows_(rows), groundRows_(groundRows) {}

// Each inner pair starts with a string, so nlohmann::json makes an object of the list, not an
// array.
json ArenaMap::Property(const std::string& name, const std::string& type, const json& value) {
  return {{"name", name}, {"type", type}, {"value", value}};
}

int ArenaMap::Point(const std::string& type, const std::string& name, float x, float y, const json& properties) {
  const int id = nextId_++;
  // The y axis is flipped: in a map of 10 rows, y = 3 becomes (10 - 3) * 64 = 448 pixels from the
  // top.
  json object = {{"id", id},   {"name", name}, {"type", type},  {"x", x * TILE}, {"y", (rows_ - y) * TILE},
                 {"width", 0}, {"height", 0},  {"point", true}, {"rotation", 0}, {"visible", true}};
  if (!properties.empty()) object["properties"] = properties;
  objects_.push_back(object);
  return id;
}

void ArenaMap::SideWalls() {
  for (const int x : {-1, columns_}) {
    // The object's y is its top edge, so starting 40 rows above the map's bottom makes the wall
    // end level with it; on a map of fewer rows the wall starts at a negative y. The collider size
    // repeats the same 1 by 40 in tiles.
    objects_.push_back({{"id", nextId_++},
                        {"name", x < 0 ? "LeftWall" : "RightWall"},
                        {"type", "SideWall"},
                        {"x", x * TILE},
                        {"y", (rows_ - 40) * TILE},
                        {"width", TILE},
                        {"height", 40 * TILE},
                        {"rotation", 0},
                        {"visible", true},
                        {"properties", json::array({Property("BoxCollider.size", "string", "[1, 40]")})}});
  }
}

std::string ArenaMap::Text() const {
  json data = json::array();
  for (int row = 0; row < rows_; ++row) {
    const int fromBottom = rows_ - 1 - row;
    for (int column = 0; column < columns_; ++column) {
      // Cells run row by row from the top, and 0 is an empty cell. With 10 rows and 3 of ground,
      // rows 0 to 6 are empty, 7 is grass, 8 earth and 9 stone. Grass is tested before stone, so a
      // single ground row is grass.
      data.push_back(fromBottom >= groundRows_       ? 0
                     : fromBottom == groundRows_ - 1 ? GRASS
                     : fromBottom == 0               ? STONE
                                                     : EARTH);
    }
  }
  const json layer = {{"id", 1},
                      {"name", "Ground"},
                      {"type", "tilelayer"},
                      {"width", columns_},
                      {"height", rows_},
                      {"data", data},
                      {"opacity", 1},
                      {"visible", true},
                      {"x", 0},
                      {"y", 0}};
  const json objects = {{"id", 2},
                        {"name", "Objects"},
                        {"type", "objectgroup"},
                        {"draworder", "topdown"},
                        {"objects", objects_},
                        {"opacity", 1},
                        {"visible", true},
                        {"x", 0},
                        {"y", 0}};
  // The firstgid of 1 is already counted in the tile constants, so the two must change together.
  // nextId_ is one past the last id given out, as nextobjectid needs.
  const json map = {{"compressionlevel", -1},
                    {"width", columns_},
                    {"height", rows_},
                    {"infinite", false},
                    {"orientation", "orthogonal"},
                    {"renderorder", "right-down"},
                    {"tiledversion", "1.8.2"},
                    {"tilewidth", TILE},
                    {"tileheight", TILE},
                    {"type", "map"},
                    {"version", "1.8"},
                    {"nextlayerid", 3},
                    {"nextobjectid", nextId_},
                    {"tilesets", {{{"firstgid", 1}, {"source", "../tilesets/ground.tsj"}}}},
                    {"layers", {layer, objects}}};
  return map.dump(1);
}

}  // namespace cavekey::testing
