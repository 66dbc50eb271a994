#include "art/TileKit.h"

#include <utility>

namespace game::art {

SpriteDesc TileSprite(const char* name, DrawFn draw) {
  SpriteDesc desc;
  desc.name = name;
  desc.width = static_cast<int>(TILE_PIXELS);
  desc.height = static_cast<int>(TILE_PIXELS);
  desc.draw = std::move(draw);
  return desc;
}

}  // namespace game::art
