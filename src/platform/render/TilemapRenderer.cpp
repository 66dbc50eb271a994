/*
 * Draws a grid of tile sprites, stored as flat row-by-row arrays of tile indexes and optional flip
 * bits. The arrays are public and can disagree with the grid size, so cell access and drawing
 * first ask CellsMatchSize, while Validate reports such faults in words. Draw maps the camera's
 * visible area back into local space, turns it into a range of columns and rows, and sends one
 * quad per filled cell to the device. Stored rows count down from the top but local y goes up, so
 * CellOrigin and Draw both convert between the two.
 */
#include "platform/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderDevice.h"

namespace platform {
namespace {

// Corners run top-left, top-right, bottom-right, bottom-left of the picture.
Quad Flipped(Quad quad, int32_t bits) {
  // Swapping corners 1 and 3 mirrors the picture about the line from top-left to bottom-right.
  // This has to come before the other flips, since mirroring about a diagonal and then an axis
  // differs from the reverse order.
  if (bits & TilemapRenderer::FLIP_DIAGONAL)
    quad = {{quad.corners[0], quad.corners[3], quad.corners[2], quad.corners[1]}};
  if (bits & TilemapRenderer::FLIP_X) quad = quad.FlippedX();
  if (bits & TilemapRenderer::FLIP_Y) quad = quad.FlippedY();
  return quad;
}

}  // namespace

void TilemapRenderer::Describe(TypeBuilder<TilemapRenderer>& t) {
  t.Field("width", &TilemapRenderer::width);
  t.Field("height", &TilemapRenderer::height);
  t.Field("tileSize", &TilemapRenderer::tileSize);
  t.Field("origin", &TilemapRenderer::origin);
  t.Field("tiles", &TilemapRenderer::tiles);
  t.Field("cells", &TilemapRenderer::cells);
  t.Field("flips", &TilemapRenderer::flips);
  t.Field("color", &TilemapRenderer::color);
  t.Field("sortingOrder", &TilemapRenderer::sortingOrder);
}

void TilemapRenderer::Validate(Validator& validator) const {
  // Checking goes on after a fault, so one pass can report several fields.
  if (width < 0 || height < 0) validator.Fault(*this, "width", "the grid size cannot be negative");
  if (!(tileSize > 0)) validator.Fault(*this, "tileSize", "must be greater than 0");
  if (!CellsMatchSize()) {
    validator.Fault(*this, "cells",
                    "holds " + std::to_string(cells.size()) + " cells for a " + std::to_string(width) + "x" +
                        std::to_string(height) + " grid");
  }
  // An empty array is valid and means that no cell is flipped.
  if (!flips.empty() && flips.size() != cells.size()) {
    validator.Fault(
        *this, "flips",
        "holds " + std::to_string(flips.size()) + " entries for " + std::to_string(cells.size()) + " cells");
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const int32_t index = cells[i];
    if (index != EMPTY && (index < 0 || static_cast<size_t>(index) >= tiles.size())) {
      validator.Fault(
          *this, "cells",
          "cell " + std::to_string(i) + " names tile " + std::to_string(index) + " of " + std::to_string(tiles.size()));
      // Stops at the first bad cell, so a large broken map gives one message, not thousands.
      return;
    }
  }
}

bool TilemapRenderer::CellsMatchSize() const {
  // The sign tests come first because a negative size would turn into a huge number in the cast.
  // Casting before multiplying keeps the product out of 32-bit arithmetic.
  return width >= 0 && height >= 0 && cells.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
}

void TilemapRenderer::Resize(int32_t columns, int32_t rows) {
  width = std::max(0, columns);
  height = std::max(0, rows);
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), EMPTY);
  NoteChanged();
  // Old flips belong to the old layout; left in place, they could land on the wrong cells if the
  // new count happened to match.
  flips.clear();
}

int32_t TilemapRenderer::GetCell(int32_t column, int32_t row) const {
  if (column < 0 || row < 0 || column >= width || row >= height || !CellsMatchSize()) return EMPTY;
  return cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
}

void TilemapRenderer::SetCell(int32_t column, int32_t row, int32_t tileIndex) {
  if (column < 0 || row < 0 || column >= width || row >= height || !CellsMatchSize()) return;
  // The tile index is stored unchecked; Draw skips one that names no tile. No notice is sent, as
  // bounds() does not depend on what the cells hold.
  cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] = tileIndex;
}

void TilemapRenderer::SetFlips(int32_t column, int32_t row, int32_t flipBits) {
  if (column < 0 || row < 0 || column >= width || row >= height || !CellsMatchSize()) return;
  // The array is made only when the first non-zero flip is set, so clearing a flip on an unflipped
  // map allocates nothing. An array of the wrong length is replaced by zeros.
  if (flips.size() != cells.size()) {
    if (flipBits == 0) return;
    flips.assign(cells.size(), 0);
  }
  flips[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] = flipBits;
}

Vec2 TilemapRenderer::CellOrigin(int32_t column, int32_t row) const {
  // With height 4, tile size 2 and origin (0, 0), row 0 starts at y = 6 and row 3 at y = 0.
  return {origin.x + static_cast<float>(column) * tileSize, origin.y + static_cast<float>(height - 1 - row) * tileSize};
}

Bounds TilemapRenderer::bounds() const {
  const Transform& tf = transform();
  const float w = static_cast<float>(width) * tileSize;
  const float h = static_cast<float>(height) * tileSize;
  BoundsBuilder box;
  // All four corners are needed, since under a rotation any of them can be the outermost.
  for (Vec2 corner : {origin, origin + Vec2{w, 0}, origin + Vec2{w, h}, origin + Vec2{0, h}}) {
    box.Add(tf.TransformPoint(corner));
  }
  Bounds result = box.Get();
  result.center.z = tf.position().z;
  result.size.z = 0;
  return result;
}

void TilemapRenderer::Draw(const DrawContext& context) const {
  // The negated tests also turn away a NaN tile size or alpha; the tile size is a divisor further
  // down.
  if (!CellsMatchSize() || width == 0 || height == 0 || !(tileSize > 0) || !(color.a > 0)) return;
  const Transform& tf = transform();

  // The visible area in grid cells, through the inverse transform, so scaled or turned
  // maps still draw only what shows.
  const Bounds& seen = context.view.visibleArea();
  const Vec3 lo = seen.min() - Vec3(context.shift.offset);
  const Vec3 hi = seen.max() - Vec3(context.shift.offset);
  BoundsBuilder local;
  for (Vec3 corner : {Vec3{lo.x, lo.y}, Vec3{hi.x, lo.y}, Vec3{hi.x, hi.y}, Vec3{lo.x, hi.y}}) {
    local.Add(tf.InverseTransformPoint(corner));
  }
  const Bounds area = local.Get();
  // Gives the first and last cell touched along one axis. With tile size 2, start 0 and 10 cells,
  // 3 to 7 gives cells 1 to 3. An area past the far end gives 10 and 9, and one before the start
  // gives 0 and -1; first above last means nothing to draw.
  const auto cellRange = [&](float from, float to, int32_t count, float start) {
    // A NaN or infinite edge, for example from a transform that cannot be inverted, must not reach
    // the integer casts, so it yields an empty range.
    if (!std::isfinite(from) || !std::isfinite(to)) return std::pair<int32_t, int32_t>{0, -1};
    const float a = std::floor((from - start) / tileSize);
    const float b = std::floor((to - start) / tileSize);
    const int32_t first = static_cast<int32_t>(std::clamp(a, 0.0f, static_cast<float>(count)));
    const int32_t last = static_cast<int32_t>(std::clamp(b, -1.0f, static_cast<float>(count - 1)));
    return std::pair<int32_t, int32_t>{first, last};
  };
  const auto [firstColumn, lastColumn] = cellRange(area.min().x, area.max().x, width, origin.x);
  // Grid rows count from the top; local y from the bottom.
  const auto [firstUp, lastUp] = cellRange(area.min().y, area.max().y, height, origin.y);
  if (firstColumn > lastColumn || firstUp > lastUp) return;

  // Local to device is affine: work out its axes once instead of per corner.
  const Vec2 base = context.ToDevice(tf.TransformPoint({0, 0}));
  // Subtracting the mapped origin leaves only the direction and scale of one local unit, so the
  // offset is not added twice in toDevice.
  const Vec2 alongX = context.ToDevice(tf.TransformPoint({1, 0})) - base;
  const Vec2 alongY = context.ToDevice(tf.TransformPoint({0, 1})) - base;
  const auto toDevice = [&](float x, float y) { return base + alongX * x + alongY * y; };

  for (int32_t up = firstUp; up <= lastUp; ++up) {
    const int32_t row = height - 1 - up;
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
      const int32_t index = cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
      // Empty cells, indexes outside tiles and null sprites are skipped, so a map with some bad
      // cells still draws the others.
      if (index < 0 || static_cast<size_t>(index) >= tiles.size() || !tiles[static_cast<size_t>(index)]) continue;
      const float x0 = origin.x + static_cast<float>(column) * tileSize;
      const float y0 = origin.y + static_cast<float>(up) * tileSize;
      const float x1 = x0 + tileSize;
      const float y1 = y0 + tileSize;
      // The upper edge y1 comes first because Flipped expects the corners to start at the
      // top-left.
      Quad quad{{toDevice(x0, y1), toDevice(x1, y1), toDevice(x1, y0), toDevice(x0, y0)}};
      // If flips does not match the cells in length, the tiles are drawn unflipped and no index
      // runs past its end.
      if (flips.size() == cells.size())
        quad =
            Flipped(quad, flips[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)]);
      context.device.DrawSprite(*tiles[static_cast<size_t>(index)], quad, color);
    }
  }
}

}  // namespace platform
