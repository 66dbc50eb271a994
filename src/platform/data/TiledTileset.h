#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/data/ContentFaults.h"
#include "platform/data/JsonFields.h"

namespace platform {

// A Tiled tileset reduced to what the game needs: the sprite name of each tile. A
// tile's sprite is its "sprite" property, or else the stem of its own image (a
// collection-of-images tileset).
class TiledTileset {
 public:
  // `file` names the fault source; `folder` is where relative image paths start.
  static std::optional<TiledTileset> Read(const Json& json, const std::string& file, const std::string& folder,
                                          ContentFaults& faults);

  // nullptr when the tile has no sprite name.
  const std::string* SpriteOf(int localId) const;
  // Local ids run from 0 to this, exclusive.
  int idCount() const { return idCount_; }
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }

 private:
  std::string name_;
  std::string file_;
  int idCount_ = 0;
  std::map<int, std::string> sprites_;
};

}  // namespace platform
