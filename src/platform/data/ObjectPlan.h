#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

using Json = nlohmann::json;
class TileGrid;

// One field value as content wrote it, kept parsed so a reload never reads the disk.
struct FieldPlan {
  std::string name;
  Json value;
  // The file that wrote the value; faults about it name this file.
  std::string file;
  // Relative reference paths resolve from the object this many parents up (the root of
  // the file that wrote the value); -1 resolves them from the scene's top.
  int scopeUp = -1;
  // >= 0: a Tiled object-reference property, naming the instance made for that object
  // id in the same map (0 means none).
  int tiledObjectId = -1;
  // Tiled has no list or vector properties: a text one is retried as JSON when the
  // field wants something else.
  bool textMayBeJson = false;
  // Written by the loader itself (level sizes and the like), so private fields are fine.
  bool trusted = false;
  // Already reported as a fault while reading; building leaves the field alone.
  bool reported = false;
};

struct ComponentPlan {
  std::string type;
  std::optional<bool> enabled;
  std::vector<FieldPlan> fields;
  std::string file;

  FieldPlan* FindField(const std::string& fieldName);
  // Adds the value, or replaces the one already set (keeping its place).
  void SetField(FieldPlan field);
};

struct ObjectPlan {
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  Vec3 position{};
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
  // The file that placed this object; faults about the object itself name it.
  std::string file;
  // The Tiled object this instance stands for (0 when none).
  int tiledId = 0;
  // Set on tile layer objects: the grid their TileLayer component gets.
  std::shared_ptr<const TileGrid> tileGrid;
  int tileLayerOrder = 0;
  bool tileLayerSolid = false;
  bool tileLayerVisible = true;

  // This object and all its descendants.
  size_t CountObjects() const;
};

}  // namespace platform
