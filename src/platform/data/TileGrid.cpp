/*
 * Stores a layer's cells as numbers into a list of distinct sprite names, so a name used by many
 * cells is kept once.
 */
#include "platform/data/TileGrid.h"

#include <algorithm>

namespace platform {

TileGrid::TileGrid(int columns, int rows)
    : width_(std::max(columns, 0)),
      height_(std::max(rows, 0)),
      cells_(static_cast<size_t>(width_) * height_, 0),
      flips_(cells_.size(), 0) {}

const std::string* TileGrid::SpriteAt(int column, int row) const {
  if (!InRange(column, row)) return nullptr;
  const uint32_t cell = cells_[Index(column, row)];
  return cell == 0 ? nullptr : &spriteNames_[cell - 1];
}

// The third distinct name is stored as 3, since 0 means empty. Overwriting a filled cell leaves
// filled_ unchanged, and a cell outside the grid is ignored.
void TileGrid::Set(int column, int row, const std::string& sprite, uint8_t flips) {
  if (!InRange(column, row)) return;
  auto it = std::find(spriteNames_.begin(), spriteNames_.end(), sprite);
  if (it == spriteNames_.end()) it = spriteNames_.insert(spriteNames_.end(), sprite);
  uint32_t& cell = cells_[Index(column, row)];
  if (cell == 0) ++filled_;
  cell = static_cast<uint32_t>(it - spriteNames_.begin()) + 1;
  flips_[Index(column, row)] = flips;
}

}  // namespace platform
