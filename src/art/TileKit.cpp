/*
 * Describes a square tile of the shared size, pivoted at its centre.
 */
#include "art/TileKit.h"

#include <utility>

namespace game::art {

SpriteDesc TileSprite(const char* name, DrawFn draw) {
  const int size = static_cast<int>(TILE_PIXELS);
  return MakeSprite(name, size, size, {0.5, 0.5}, std::move(draw));
}

}  // namespace game::art
