#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One Tiled tile layer after loading: which sprite sits in which cell. Row 0 is the top
// row as in Tiled; in the world, cell (column, row) covers x from column to column + 1
// and y from height - row - 1 to height - row, in tile units, from the layer's origin.
class TileGrid {
 public:
  static constexpr uint8_t FLIP_X = 1;
  static constexpr uint8_t FLIP_Y = 2;
  // Tiled's anti-diagonal flip (a 90 degree turn combined with the other two).
  static constexpr uint8_t FLIP_DIAGONAL = 4;

  TileGrid(int columns, int rows);

  int width() const { return width_; }
  int height() const { return height_; }
  bool InRange(int column, int row) const { return column >= 0 && row >= 0 && column < width_ && row < height_; }
  bool Filled(int column, int row) const { return InRange(column, row) && cells_[Index(column, row)] != 0; }
  // nullptr for an empty cell.
  const std::string* SpriteAt(int column, int row) const;
  uint8_t FlipsAt(int column, int row) const { return InRange(column, row) ? flips_[Index(column, row)] : 0; }
  // Bottom-left corner of a cell in tile units, y up.
  Vec2 CellOrigin(int column, int row) const {
    return {static_cast<float>(column), static_cast<float>(height_ - row - 1)};
  }
  int filledCount() const { return filled_; }
  const std::vector<std::string>& spriteNames() const { return spriteNames_; }

  void Set(int column, int row, const std::string& sprite, uint8_t flips);

 private:
  size_t Index(int column, int row) const { return static_cast<size_t>(row) * width_ + column; }

  int width_;
  int height_;
  int filled_ = 0;
  std::vector<std::string> spriteNames_;
  // 0 for empty, otherwise an index into spriteNames_ plus one.
  std::vector<uint32_t> cells_;
  std::vector<uint8_t> flips_;
};

}  // namespace platform
