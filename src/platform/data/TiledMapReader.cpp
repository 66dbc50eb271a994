/*
 * Parses a map in one pass per concern and gathers problems in the shared fault list instead of
 * stopping at the first. ReadMap checks the header, and any fault there ends the read with no
 * level. After that, tilesets are collected, layers are walked recursively, and references between
 * objects are checked last. From then on a faulty layer or object is reported and left out, while
 * the level is still returned with what could be read. The Map struct carries the state of one
 * read through these steps, while the cache of external tilesets lives as long as the reader.
 */
#include "platform/data/TiledMapReader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/ContentRange.h"
#include "platform/data/JsonFields.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/TileGrid.h"
#include "platform/data/TiledProperties.h"

namespace platform {

namespace {

// The top bits of a gid say how the cell is flipped, the low ones which tile it is. The mask
// clears four bits, one more than the three flags read here, so 0x80000005 is tile 5 flipped in x.
constexpr uint32_t FLIPPED_X = 0x80000000u;
constexpr uint32_t FLIPPED_Y = 0x40000000u;
constexpr uint32_t FLIPPED_DIAGONAL = 0x20000000u;
constexpr uint32_t GID_MASK = 0x0FFFFFFFu;
constexpr int MAX_GROUP_DEPTH = 16;
// Long enough for any title, short enough for the map and card to show it whole.
constexpr size_t MAX_LEVEL_NAME = 40;

// Gives the 6-bit value of one base64 digit, or -1 for a character outside the alphabet. Padding
// and line breaks also give -1, so DecodeBase64 has to skip them before asking.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Gathers 6 bits per digit and emits a byte whenever 8 are waiting. "AQAAAA==" gives 1, 0, 0, 0:
// after 'A' (0) and 'Q' (16) the buffer holds 12 bits, the upper 8 make the byte 1, and 4 stay for
// the next. Bits left at the end are dropped, so the caller must check the length. On failure, out
// keeps the bytes decoded so far.
bool DecodeBase64(std::string_view text, std::vector<uint8_t>& out) {
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
    const int v = Base64Value(c);
    if (v < 0) return false;
    // Old bits run off the top of the unsigned buffer without harm, since fewer than 8 pending
    // bits are still needed at this point.
    buffer = (buffer << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return true;
}

std::string RangeText() { return "±" + std::to_string(static_cast<int>(MAX_CONTENT_MAGNITUDE)); }

// Names are joined with '/' into object paths, so a slash inside one would read as an extra level
// of the tree.
bool ValidName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

// The type becomes part of a file name under prefabs/, so neither '.' nor '/' is let through: a
// class can't name another folder or extension.
bool ValidTypeName(const std::string& type) {
  return !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Reads the layer's gids: a plain list, or uncompressed base64 (what Tiled writes for
// its "CSV" and "Base64 (uncompressed)" layer formats).
bool ReadGids(const Json& layer, size_t count, std::vector<uint32_t>& gids, std::string& error) {
  const auto data = layer.find("data");
  if (data == layer.end()) {
    error = "missing key \"data\"";
    return false;
  }
  // Sized up front, because both formats below write by index and must supply exactly count
  // entries.
  gids.assign(count, 0);
  if (data->is_array()) {
    if (data->size() != count) {
      error = "\"data\" holds " + std::to_string(data->size()) + " tiles, the layer needs " + std::to_string(count);
      return false;
    }
    for (size_t i = 0; i < count; ++i) {
      const Json& v = (*data)[i];
      // Checked as 64 bits before narrowing, so a number too large for a gid is reported instead
      // of wrapping to some other tile. Negative and fractional numbers fail the unsigned test.
      if (!v.is_number_unsigned() || v.get<uint64_t>() > 0xFFFFFFFFull) {
        error = "\"data\" entry " + std::to_string(i) + ": expected a tile id";
        return false;
      }
      gids[i] = static_cast<uint32_t>(v.get<uint64_t>());
    }
    return true;
  }
  // A missing encoding counts as "csv", and one that is not text becomes empty. Either way a
  // string in "data" is then refused, as text is accepted only when marked base64.
  const std::string encoding = layer.value("encoding", Json("csv")).is_string()
                                   ? layer.value("encoding", Json("csv")).get<std::string>()
                                   : std::string();
  const Json compression = layer.value("compression", Json(""));
  if (!data->is_string() || encoding != "base64") {
    error = "\"data\" must be a list of tile ids or base64 text";
    return false;
  }
  if (!compression.is_string() || !compression.get<std::string>().empty()) {
    error = "compressed tile data is not supported; save the layer as CSV or uncompressed Base64";
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!DecodeBase64(data->get<std::string>(), bytes) || bytes.size() != count * 4) {
    error = "\"data\" is not base64 text of " + std::to_string(count) + " tile ids";
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    // Each gid is four bytes, lowest first, put together by shifts so the result does not depend
    // on the machine's byte order. Bytes 1, 0, 0, 0x80 give 0x80000001, which is tile 1 with the x
    // flip.
    gids[i] = static_cast<uint32_t>(bytes[4 * i]) | static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
              static_cast<uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
  }
  return true;
}

}  // namespace

std::optional<ObjectPlan> TiledMapReader::Read(const std::string& file, const std::string& parentPath) {
  const auto json = reader_.ReadJson(file, faults_);
  if (!json) return std::nullopt;
  return ReadMap(*json, file, parentPath);
}

std::optional<ObjectPlan> TiledMapReader::ReadMap(const Json& json, const std::string& file,
                                                  const std::string& parentPath) {
  if (!json.is_object()) {
    faults_.Add(file, "bad Tiled map: expected a JSON object");
    return std::nullopt;
  }
  Map map(file);
  map.folder = ContentReader::FolderOf(file);
  // The fault list may already hold entries from other files, so the header check compares against
  // this count and not against zero.
  const size_t before = faults_.size();
  const JsonFields top(json, [&](const std::string& m) { Fault(map, m); });
  if (const auto type = top.Text("type"); type && *type != "map")
    Fault(map, "\"type\" is \"" + *type + "\", not \"map\"");
  if (const auto orientation = top.Text("orientation", true); orientation && *orientation != "orthogonal") {
    Fault(map, "only orthogonal maps are supported, this one is " + *orientation);
  }
  if (top.Flag("infinite").value_or(false)) {
    Fault(map, "infinite maps are not supported; turn off \"Infinite\" in the map properties");
  }
  // The fallbacks only keep the next checks computable. A missing or out-of-range size is meant to
  // leave a fault, and the test after the header then drops the map. The tile sizes are divisors
  // later on, so they must be at least 1.
  map.width = static_cast<int>(top.Integer("width", 1, MAX_MAP_TILES, true).value_or(0));
  map.height = static_cast<int>(top.Integer("height", 1, MAX_MAP_TILES, true).value_or(0));
  map.tileWidth = static_cast<int>(top.Integer("tilewidth", 1, MAX_TILE_PIXELS, true).value_or(1));
  map.tileHeight = static_cast<int>(top.Integer("tileheight", 1, MAX_TILE_PIXELS, true).value_or(1));
  // Two limits with the same short name apply: the class's own bounds each side, the one in
  // ContentLimits bounds the product. Two sides that pass alone can still fail here. The product
  // is taken in 64 bits so it can't overflow an int.
  if (static_cast<int64_t>(map.width) * map.height > ContentLimits::MAX_MAP_TILES) {
    Fault(map, "the map is " + std::to_string(map.width) + "x" + std::to_string(map.height) + " tiles, more than " +
                   std::to_string(ContentLimits::MAX_MAP_TILES) + " in all");
  }
  const Json* layers = top.Array("layers", true);
  const Json* tilesets = top.Array("tilesets");
  // Nothing below runs on a faulty header. The later dereference of layers depends on this, since
  // a missing required array has to have raised a fault by now.
  if (faults_.size() != before) return std::nullopt;

  ObjectPlan level;
  level.name = ContentReader::StemOf(file);
  level.file = file;
  // The game flow activates the level it plays.
  level.active = false;
  // Every fault about an object and every reference check builds its path from this, so it must be
  // set before the layers are read.
  map.levelPath = parentPath + "/" + level.name;
  ComponentPlan root{"LevelRoot", std::nullopt, {}, file};
  // Adds to root by reference, so all calls have to come before root is moved into the level.
  auto trusted = [&](const char* name, Json value) {
    FieldPlan f;
    f.name = name;
    f.value = std::move(value);
    f.file = file;
    f.trusted = true;
    root.fields.push_back(std::move(f));
  };
  trusted("source", file);
  trusted("size", Json::array({map.width, map.height}));
  trusted("tilePixels", Json::array({map.tileWidth, map.tileHeight}));
  if (const Json* props = top.Array("properties")) {
    // The name is optional: without the property the field is simply not set. A bad value is
    // reported but does not cost the level.
    for (const Json& p : *props) {
      if (!p.is_object() || p.value("name", Json()) != Json("name")) continue;
      const Json& v = p.value("value", Json());
      if (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>().size() <= MAX_LEVEL_NAME) {
        trusted("levelName", v);
      } else {
        Fault(map, "map property \"name\" must be a text of 1 to " + std::to_string(MAX_LEVEL_NAME) + " characters");
      }
    }
  }
  level.components.push_back(std::move(root));
  // Points at the local level, which stays put until the return. The readers below append their
  // children through it.
  map.level = &level;

  // The order matters: tile layers look sprites up in the sorted tilesets, and references can be
  // judged only when every object id is known, since an object may refer to one that comes later.
  if (tilesets) ReadTilesets(*tilesets, map);
  ReadLayers(*layers, map, LayerState{}, 0);
  CheckReferences(map);
  return level;
}

void TiledMapReader::ReadTilesets(const Json& list, Map& map) {
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const std::string label = "tileset " + std::to_string(i) + ": ";
    if (!entry.is_object()) {
      Fault(map, label + "expected an object");
      continue;
    }
    const JsonFields fields(entry, [&](const std::string& m) { Fault(map, label + m); });
    const auto firstGid = fields.Integer("firstgid", 1, GID_MASK, true);
    if (!firstGid) continue;
    const TiledTileset* set = nullptr;
    if (const auto source = fields.Text("source")) {
      std::string error;
      const auto name = ContentReader::Resolve(map.folder, *source, error);
      if (!name) {
        Fault(map, label + error);
        continue;
      }
      if (name->size() >= 4 && name->compare(name->size() - 4, 4, ".tsx") == 0) {
        Fault(map, label + "\"" + *name + "\" is an XML tileset; save it as JSON (.tsj)");
        continue;
      }
      // The result is cached even when loading failed, as an empty optional. A second map using
      // the same broken file then neither reads it again nor repeats its faults.
      auto it = externalSets_.find(*name);
      if (it == externalSets_.end()) {
        std::optional<TiledTileset> loaded;
        if (const auto json = reader_.ReadJson(*name, faults_)) {
          loaded = TiledTileset::Read(*json, *name, ContentReader::FolderOf(*name), faults_);
        }
        it = externalSets_.emplace(*name, std::move(loaded)).first;
      }
      // Pointers into externalSets_ stay valid as more sets are added, because map nodes do not
      // move. The embedded sets sit in a deque for the same reason: growing it at the end leaves
      // earlier elements in place.
      if (it->second) set = &*it->second;
    } else if (auto embedded = TiledTileset::Read(entry, map.file, map.folder, faults_)) {
      map.embedded.push_back(std::move(*embedded));
      set = &map.embedded.back();
    }
    if (set) map.tilesets.push_back({*firstGid, set});
  }
  // SpriteOf takes the last tileset that starts at or below an id, which is the right one only in
  // ascending order.
  std::sort(map.tilesets.begin(), map.tilesets.end(),
            [](const UsedTileset& a, const UsedTileset& b) { return a.firstGid < b.firstGid; });
}

// With tilesets starting at 1 and 101, id 150 belongs to the second as its local tile 49. The
// idCount check catches ids past the end of the owning set, including those in a gap before the
// next one. The returned pointer refers into the tileset, so it must not outlive it.
const std::string* TiledMapReader::SpriteOf(const Map& map, uint32_t gid, std::string& error) const {
  const int64_t id = gid & GID_MASK;
  const UsedTileset* owner = nullptr;
  for (const auto& used : map.tilesets) {
    if (used.firstGid <= id) owner = &used;
  }
  if (!owner || id - owner->firstGid >= owner->set->idCount()) {
    error = "tile id " + std::to_string(id) + " is in no tileset";
    return nullptr;
  }
  const int local = static_cast<int>(id - owner->firstGid);
  const std::string* sprite = owner->set->SpriteOf(local);
  if (!sprite)
    error = "tile " + std::to_string(local) + " of tileset \"" + owner->set->name() + "\" has no sprite name";
  return sprite;
}

// State is passed by value, so what one layer adds never reaches its siblings. The top list has
// depth 0 and each group adds one, so lists down to depth 16 are read and deeper ones are reported
// and skipped.
void TiledMapReader::ReadLayers(const Json& list, Map& map, LayerState state, int depth) {
  if (depth > MAX_GROUP_DEPTH) {
    Fault(map, "layer groups are nested too deeply");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& layer = list[i];
    if (!layer.is_object()) {
      Fault(map, "layer " + std::to_string(i) + ": expected an object");
      continue;
    }
    const std::string name = layer.value("name", Json("")).is_string() ? layer.value("name", std::string()) : "";
    const std::string label = "layer \"" + name + "\": ";
    const JsonFields fields(layer, [&](const std::string& m) { Fault(map, label + m); });
    const auto type = fields.Text("type", true);
    if (!type) continue;
    LayerState inner = state;
    // Offsets add up through nested groups: a group at 16 pixels holding a layer at 8 places the
    // content at 24. Visibility combines the same way, so a hidden group hides everything inside
    // it.
    inner.offset.x += static_cast<float>(fields.Number("offsetx").value_or(0));
    inner.offset.y += static_cast<float>(fields.Number("offsety").value_or(0));
    inner.visible = state.visible && fields.Flag("visible").value_or(true);
    if (!InContentRange(inner.offset.x / map.tileWidth) || !InContentRange(inner.offset.y / map.tileHeight)) {
      Fault(map, label + "the layer's offset must lie within " + RangeText() + " tiles");
      // The layer is still read, at its parent's offset, so its own contents get checked too.
      inner.offset = state.offset;
    }
    if (*type == "tilelayer") {
      ReadTileLayer(layer, name, map, inner);
    } else if (*type == "objectgroup") {
      if (const Json* objects = fields.Array("objects", true)) {
        for (const Json& object : *objects) ReadObject(object, map, inner);
      }
    } else if (*type == "group") {
      if (const Json* children = fields.Array("layers", true)) ReadLayers(*children, map, inner, depth + 1);
    } else if (*type != "imagelayer") {
      Fault(map, label + "unknown layer type \"" + *type + "\"");
    }
  }
}

void TiledMapReader::ReadTileLayer(const Json& layer, const std::string& name, Map& map, LayerState state) {
  const std::string label = "layer \"" + name + "\": ";
  if (!ValidName(name)) {
    Fault(map, label + "a tile layer needs a name without '/'");
    return;
  }
  if (layer.contains("chunks")) {
    Fault(map, label + "chunked (infinite) tile data is not supported");
    return;
  }
  const JsonFields fields(layer, [&](const std::string& m) { Fault(map, label + m); });
  const int width = static_cast<int>(fields.Integer("width", 1, MAX_MAP_TILES).value_or(map.width));
  const int height = static_cast<int>(fields.Integer("height", 1, MAX_MAP_TILES).value_or(map.height));
  // The grid must match the map exactly, because its rows are counted from the bottom using its
  // own height. A shorter grid would sit at the wrong height.
  if (width != map.width || height != map.height) {
    Fault(map, label + "the layer is " + std::to_string(width) + "x" + std::to_string(height) + ", the map " +
                   std::to_string(map.width) + "x" + std::to_string(map.height));
    return;
  }
  bool solid = true;
  if (const Json* props = fields.Array("properties")) {
    for (const Json& p : *props) {
      if (!p.is_object() || p.value("name", Json()) != Json("solid")) continue;
      const Json& v = p.value("value", Json());
      if (v.is_boolean()) {
        solid = v.get<bool>();
      } else {
        Fault(map, label + "property \"solid\" must be true or false");
      }
    }
  }
  std::vector<uint32_t> gids;
  std::string error;
  if (!ReadGids(layer, static_cast<size_t>(width) * height, gids, error)) {
    Fault(map, label + error);
    return;
  }
  auto grid = std::make_shared<TileGrid>(width, height);
  int faultsHere = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const uint32_t gid = gids[static_cast<size_t>(row) * width + column];
      // Flip bits without a tile id still mean an empty cell.
      if ((gid & GID_MASK) == 0) continue;
      const std::string* sprite = SpriteOf(map, gid, error);
      if (!sprite) {
        // One line per distinct problem is plenty; a whole wrong row would bury the rest.
        if (faultsHere++ < 3) {
          Fault(map, label + "cell (" + std::to_string(column) + ", " + std::to_string(row) + "): " + error);
        }
        continue;
      }
      uint8_t flips = 0;
      if (gid & FLIPPED_X) flips |= TileGrid::FLIP_X;
      if (gid & FLIPPED_Y) flips |= TileGrid::FLIP_Y;
      if (gid & FLIPPED_DIAGONAL) flips |= TileGrid::FLIP_DIAGONAL;
      grid->Set(column, row, *sprite, flips);
    }
  }
  ObjectPlan object;
  object.name = name;
  object.file = map.file;
  // Tiled's y grows downwards, hence the minus: with 16-pixel tiles an offset of 32 down gives y =
  // -2. Without an offset the grid's origin is the map's bottom-left corner.
  object.position = {state.offset.x / map.tileWidth, -state.offset.y / map.tileHeight, 0};
  object.tileGrid = std::move(grid);
  object.tileLayerOrder = map.tileLayers++;
  object.tileLayerSolid = solid;
  object.tileLayerVisible = state.visible;
  if (!CountObjects(map, 1)) return;
  map.level->children.push_back(std::move(object));
}

// Measured from the bottom edge: in a map 20 tiles high with 16-pixel tiles, y = 32 is two tiles
// below the top and becomes 18.
Vec2 TiledMapReader::ToWorld(const Map& map, double x, double y) {
  return {static_cast<float>(x / map.tileWidth), static_cast<float>(map.height - y / map.tileHeight)};
}

// A prefab with a TiledBox takes its box collider's size from the rectangle, in tiles.
void TiledMapReader::FitBoxToRectangle(ObjectPlan& plan, double width, double height) {
  const auto has = [&](const char* type) {
    return std::any_of(plan.components.begin(), plan.components.end(),
                       [&](const ComponentPlan& c) { return c.type == type; });
  };
  if (!has("TiledBox")) return;
  for (ComponentPlan& component : plan.components) {
    if (component.type != "BoxCollider") continue;
    FieldPlan size;
    size.name = "size";
    size.value = Json::array({width, height});
    size.file = plan.file;
    size.trusted = true;
    component.SetField(std::move(size));
  }
}

void TiledMapReader::ReadObject(const Json& object, Map& map, LayerState state) {
  if (!object.is_object()) {
    Fault(map, "an object entry is not an object");
    return;
  }
  // A first look that reports nothing, only to learn the id and name that the fault messages need.
  // The same keys are read again below through a reader that does report.
  const JsonFields probe(object, [](const std::string&) {});
  const auto id = probe.Integer("id", 1, INT32_MAX);
  const std::string idText = id ? std::to_string(*id) : "?";
  const std::string given = probe.Text("name").value_or("");
  std::string type = probe.Text("class").value_or("");
  if (type.empty()) type = probe.Text("type").value_or("");
  const bool point = probe.Flag("point").value_or(false);
  const std::string name = !given.empty() ? given : !type.empty() ? type : "object " + idText;
  const std::string path = map.levelPath + "/" + name;
  auto fault = [&](const std::string& m) { faults_.AddAt(map.file, path, "", m); };
  const JsonFields fields(object, [&](const std::string& m) { fault("bad Tiled object " + idText + ": " + m); });
  if (!fields.Integer("id", 1, INT32_MAX, true)) return;
  // The id is dereferenced only after the reporting read with the same bounds has succeeded. It is
  // recorded before the remaining checks, so an object rejected further down still counts as
  // present, and references to it raise no second fault.
  if (!map.ids.insert(static_cast<int>(*id)).second) {
    fault("bad Tiled object: id " + idText + " is used twice");
    return;
  }
  if (!given.empty() && !ValidName(given)) {
    fault("object names must not contain '/'");
    return;
  }
  if (fields.Has("template")) {
    fault("object templates are not supported; detach the template in Tiled");
    return;
  }
  // Called only for the fault a wrongly typed value would raise; the values themselves were taken
  // above.
  fields.Text("type");
  fields.Text("class");
  const double x = fields.Number("x", true).value_or(0) + state.offset.x;
  const double y = fields.Number("y", true).value_or(0) + state.offset.y;
  const double w = fields.Number("width").value_or(0);
  const double h = fields.Number("height").value_or(0);
  // Any finite turn is a valid one; folding it keeps a float of it exact.
  const double turn = WrapDegrees(fields.Number("rotation").value_or(0));
  const bool visible = fields.Flag("visible").value_or(true);
  const bool tileObject = fields.Has("gid");
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h) || !std::isfinite(turn)) {
    fault("bad Tiled object " + idText + ": coordinates must be finite numbers");
    return;
  }
  if (!InContentRange(x / map.tileWidth) || !InContentRange(y / map.tileHeight) || !InContentRange(w / map.tileWidth) ||
      !InContentRange(h / map.tileHeight)) {
    fault("bad Tiled object " + idText + ": position and size must lie within " + RangeText() + " tiles");
    return;
  }

  ObjectPlan plan;
  if (type.empty()) {
    // A named point needs no prefab: it is a plain marker (patrol ends, fire positions).
    if (!point || given.empty()) {
      fault("object " + idText + " has no class; set it to a prefab name (or make it a named point)");
      return;
    }
    plan.components.push_back(ComponentPlan{"Marker", std::nullopt, {}, map.file});
  } else {
    if (!ValidTypeName(type)) {
      fault("bad class \"" + type + "\"; it names a prefab in prefabs/");
      return;
    }
    const std::string prefab = "prefabs/" + type + ".json";
    const auto found = prefabs_.Get(prefab, 1);
    if (!found.plan) {
      if (found.missing) fault("unknown prefab \"" + prefab + "\"");
      return;
    }
    // A copy, so the changes below affect this instance and not the library's prefab.
    plan = *found.plan;
  }
  plan.name = name;
  plan.file = map.file;
  plan.tiledId = static_cast<int>(*id);
  // Visibility can only switch an object off: a prefab that is inactive by itself stays so.
  plan.active = plan.active && visible && state.visible;

  // Points sit at their point, tile objects hang from their bottom-left corner, other
  // shapes from their top-left; each turns clockwise (in Tiled) about that corner.
  double cx = 0;
  double cy = 0;
  if (!point && fields.Array("polygon") == nullptr && fields.Array("polyline") == nullptr) {
    // Half the size leads from the corner to the centre. In Tiled's downward y, a tile object's
    // centre lies above its corner, so its sign is reversed. Points and polygons keep zero and
    // stay at their own position.
    cx = w / 2;
    cy = tileObject ? -h / 2 : h / 2;
  }
  if (!point && !tileObject && w > 0 && h > 0) FitBoxToRectangle(plan, w / map.tileWidth, h / map.tileHeight);
  const double radians = turn * 3.14159265358979323846 / 180.0;
  // Turns the corner-to-centre offset about the corner. A 32x16 rectangle turned by 90 degrees has
  // offset (16, 8), which becomes (-8, 16): its centre ends up left of and below the corner.
  const double px = x + cx * std::cos(radians) - cy * std::sin(radians);
  const double py = y + cx * std::sin(radians) + cy * std::cos(radians);
  const Vec2 world = ToWorld(map, px, py);
  // The map decides x and y, while depth stays as the prefab sets it. The turn is subtracted
  // because flipping y reverses the direction of rotation.
  plan.position = {world.x, world.y, plan.position.z};
  plan.rotation = plan.rotation - static_cast<float>(turn);

  // Applied after the box was fitted, so a size given as a property replaces the one from the
  // rectangle.
  if (const Json* props = fields.Array("properties")) {
    TiledProperties::Apply(*props, plan, {map.file, map.folder, path}, faults_);
  }
  if (!CountObjects(map, plan.CountObjects())) return;
  map.level->children.push_back(std::move(plan));
}

// The total grows even when the addition is refused and never shrinks, so once the limit is passed
// everything later is refused as well, however small. The flag keeps this to one fault per map.
bool TiledMapReader::CountObjects(Map& map, size_t count) {
  map.objects += count;
  if (map.objects <= ContentLimits::MAX_OBJECTS) return true;
  if (!map.tooManyObjects) {
    Fault(map, "the level holds more than " + std::to_string(ContentLimits::MAX_OBJECTS) + " objects");
    map.tooManyObjects = true;
  }
  return false;
}

void TiledMapReader::CheckReferences(Map& map) {
  for (auto& child : map.level->children) {
    for (auto& component : child.components) {
      for (auto& field : component.fields) {
        // Only positive ids are looked up; zero or less is not treated as a reference. The fault
        // names the component and field, and the field is then marked as reported.
        if (field.tiledObjectId > 0 && !map.ids.count(field.tiledObjectId)) {
          faults_.AddAt(map.file, map.levelPath + "/" + child.name, component.type + "." + field.name,
                        "no object with id " + std::to_string(field.tiledObjectId) + " in this map");
          field.reported = true;
        }
      }
    }
  }
}

}  // namespace platform
