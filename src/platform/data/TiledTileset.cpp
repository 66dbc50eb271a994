/*
 * Turns the JSON of a Tiled tileset into a map from local tile id to sprite name. Read walks the
 * tile entries and reports problems to the shared fault list, going on to the next entry so that
 * one run can collect several. If the list has grown by the end, Read returns nullopt and the
 * partly filled set is dropped. SpriteOf then answers from the finished map.
 */
#include "platform/data/TiledTileset.h"

#include <algorithm>

#include "platform/data/ContentReader.h"

namespace platform {

namespace {

// 1048576 fits an int, so the casts of counts and ids within this bound lose nothing.
constexpr int64_t MAX_TILES = 1 << 20;

}  // namespace

std::optional<TiledTileset> TiledTileset::Read(const Json& json, const std::string& file, const std::string& folder,
                                               ContentFaults& faults) {
  if (!json.is_object()) {
    faults.Add(file, "bad Tiled tileset: expected a JSON object");
    return std::nullopt;
  }
  TiledTileset set;
  set.file_ = file;
  // The list may already hold faults from elsewhere, so success is judged by growth, not by
  // emptiness.
  size_t before = faults.size();
  const JsonFields top(json, [&](const std::string& m) { faults.Add(file, "bad Tiled tileset: " + m); });
  set.name_ = top.Text("name").value_or(ContentReader::StemOf(file));
  set.idCount_ = static_cast<int>(top.Integer("tilecount", 0, MAX_TILES, true).value_or(0));
  const Json* tiles = top.Array("tiles");
  if (!tiles) return faults.size() == before ? std::optional<TiledTileset>(std::move(set)) : std::nullopt;
  for (size_t i = 0; i < tiles->size(); ++i) {
    const Json& tile = (*tiles)[i];
    const std::string where = "bad Tiled tileset: tile entry " + std::to_string(i) + ": ";
    if (!tile.is_object()) {
      faults.Add(file, where + "expected an object");
      continue;
    }
    const JsonFields fields(tile, [&](const std::string& m) { faults.Add(file, where + m); });
    const auto id = fields.Integer("id", 0, MAX_TILES - 1, true);
    if (!id) continue;
    // Ids can have gaps, so the count follows the highest id: a tilecount of 2 with ids 0 and 5
    // gives 6.
    set.idCount_ = std::max(set.idCount_, static_cast<int>(*id) + 1);
    std::optional<std::string> sprite;
    if (const Json* props = fields.Array("properties")) {
      for (const Json& p : *props) {
        if (p.is_object() && p.value("name", Json()).is_string() && p["name"].get<std::string>() == "sprite") {
          const Json& value = p.value("value", Json());
          if (value.is_string() && !value.get<std::string>().empty()) {
            sprite = value.get<std::string>();
          } else {
            faults.Add(file, "tile " + std::to_string(*id) + ": property \"sprite\" must be a non-empty text");
          }
        }
      }
    }
    if (const auto image = fields.Text("image")) {
      // Only the stem names the sprite, but the path must still stay inside the content.
      std::string error;
      if (!ContentReader::Resolve(folder, *image, error)) {
        faults.Add(file, "tile " + std::to_string(*id) + ": image: " + error);
      } else if (!sprite) {
        sprite = ContentReader::StemOf(*image);
      }
    }
    // A repeated id overwrites the earlier entry's sprite.
    if (sprite) set.sprites_[static_cast<int>(*id)] = *sprite;
  }
  if (const auto image = top.Text("image")) {
    std::string error;
    if (!ContentReader::Resolve(folder, *image, error)) faults.Add(file, "image: " + error);
  }
  if (faults.size() != before) return std::nullopt;
  return set;
}

// The pointer leads into sprites_, so it must not outlive the tileset.
const std::string* TiledTileset::SpriteOf(int localId) const {
  const auto it = sprites_.find(localId);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace platform
