#pragma once

#include "art/ArtBook.h"

// What every tile set shares, so ground and cave tiles can stand in for each other in a
// map: the tile's size, and where an open end's wall and round corner sit.
namespace game::art {

constexpr double TILE_PIXELS = 128;
// An open end's wall stands this far in from the tile's side...
constexpr double TILE_END_INSET = 6;
// ...and turns into the top (or the underside) with a round corner of this radius.
constexpr double TILE_END_CORNER = 18;

// A tile sprite: TILE_PIXELS square at the default density, centred pivot.
SpriteDesc TileSprite(const char* name, DrawFn draw);

}  // namespace game::art
