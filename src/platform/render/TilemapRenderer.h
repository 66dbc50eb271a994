#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteFieldTraits.h"

namespace platform {

// A grid of tile sprites in its object's local space. Cells are stored row by row from
// the top row down (as map editors lay them out); each holds an index into tiles, or
// EMPTY. Each tile is stretched over its cell. Only cells a camera sees are drawn.
class TilemapRenderer : public Component, public Drawable {
 public:
  static constexpr int32_t EMPTY = -1;
  // Per-cell flips, as map editors store them. The diagonal flip (a turn combined with
  // the other two) is applied first, then the horizontal and vertical ones.
  static constexpr int32_t FLIP_X = 1;
  static constexpr int32_t FLIP_Y = 2;
  static constexpr int32_t FLIP_DIAGONAL = 4;

  int32_t width = 0;
  int32_t height = 0;
  // Side of one square cell in local units.
  float tileSize = 1;
  // Local position of the grid's bottom-left corner.
  Vec2 origin;
  std::vector<const Sprite*> tiles;
  std::vector<int32_t> cells;
  // Same layout as cells; empty when no cell is flipped.
  std::vector<int32_t> flips;
  Color color{1, 1, 1, 1};
  int32_t sortingOrder = 0;

  static void Describe(TypeBuilder<TilemapRenderer>& t);
  void Validate(Validator& validator) const override;

  // Sets the size and empties every cell; tells the scene (the draw pass's index).
  void Resize(int32_t columns, int32_t rows);
  // EMPTY outside the grid; writes outside it are ignored.
  int32_t GetCell(int32_t column, int32_t row) const;
  void SetCell(int32_t column, int32_t row, int32_t tileIndex);
  void SetFlips(int32_t column, int32_t row, int32_t flipBits);
  // Local bottom-left corner of a cell (row 0 is the top row).
  Vec2 CellOrigin(int32_t column, int32_t row) const;

  int drawSortingOrder() const override { return sortingOrder; }
  Bounds bounds() const override;
  // The grid's size and origin change through Resize (or while content loads), which
  // tells the scene.
  std::optional<Bounds> settledBounds() const override { return bounds(); }
  void Draw(const DrawContext& context) const override;

 private:
  bool CellsMatchSize() const;
};

}  // namespace platform
