#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/ContentFaults.h"
#include "platform/data/ContentLimits.h"
#include "platform/data/ContentReader.h"
#include "platform/data/ObjectPlan.h"
#include "platform/data/TiledTileset.h"

namespace platform {

class PrefabLibrary;

// Reads a Tiled 1.8 JSON map (orthogonal, finite) into the object tree of one level:
// a child per tile layer (with its grid) and an instance of a prefab per object.
// Tiled pixels become world units by the tile size; y is flipped so the map's bottom
// edge is y = 0 and y grows upwards.
class TiledMapReader {
 public:
  // Tiles per side.
  static constexpr int MAX_MAP_TILES = ContentLimits::MAX_MAP_SIDE;
  static constexpr int MAX_TILE_PIXELS = 4096;

  TiledMapReader(const ContentReader& reader, PrefabLibrary& prefabs, ContentFaults& faults)
      : reader_(reader), prefabs_(prefabs), faults_(faults) {}

  // The level's object, inactive and named after the file stem, for under `parentPath`.
  std::optional<ObjectPlan> Read(const std::string& file, const std::string& parentPath);
  std::optional<ObjectPlan> ReadMap(const Json& map, const std::string& file, const std::string& parentPath);

 private:
  struct UsedTileset {
    int64_t firstGid = 0;
    const TiledTileset* set = nullptr;
  };
  struct Map {
    explicit Map(const std::string& fileName) : file(fileName) {}
    const std::string& file;
    std::string folder;
    std::string levelPath;
    int width = 0;
    int height = 0;
    int tileWidth = 1;
    int tileHeight = 1;
    std::vector<UsedTileset> tilesets;
    std::deque<TiledTileset> embedded;
    ObjectPlan* level = nullptr;
    std::set<int> ids;
    int tileLayers = 0;
    size_t objects = 0;  // in the level so far, against ContentLimits::MAX_OBJECTS
    bool tooManyObjects = false;
  };
  struct LayerState {
    Vec2 offset;  // Tiled pixels
    bool visible = true;
  };

  void ReadTilesets(const Json& list, Map& map);
  void ReadLayers(const Json& list, Map& map, LayerState state, int depth);
  void ReadTileLayer(const Json& layer, const std::string& name, Map& map, LayerState state);
  void ReadObject(const Json& object, Map& map, LayerState state);
  static void FitBoxToRectangle(ObjectPlan& plan, double width, double height);
  void CheckReferences(Map& map);
  // Adds count objects to the level's total; false (with one fault) past the limit.
  bool CountObjects(Map& map, size_t count);
  // World position (units) of a Tiled pixel point.
  static Vec2 ToWorld(const Map& map, double x, double y);
  // The sprite of a global tile id (flags stripped); nullptr with `error` set.
  const std::string* SpriteOf(const Map& map, uint32_t gid, std::string& error) const;
  void Fault(const Map& map, const std::string& message) { faults_.Add(map.file, "bad Tiled map: " + message); }

  const ContentReader& reader_;
  PrefabLibrary& prefabs_;
  ContentFaults& faults_;
  // External tilesets by content name, shared by every map that uses them.
  std::map<std::string, std::optional<TiledTileset>> externalSets_;
};

}  // namespace platform
