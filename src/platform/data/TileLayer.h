#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/TileGrid.h"

namespace platform {

// The loaded grid of one Tiled tile layer. The level loader puts it on the layer's
// object; the ground and the tile drawing are built from it.
class TileLayer : public Component {
 public:
  static void Describe(TypeBuilder<TileLayer>& t);

  const TileGrid* grid() const { return grid_.get(); }
  void SetGrid(std::shared_ptr<const TileGrid> grid) { grid_ = std::move(grid); }

  // Solid layers become ground.
  bool solid = true;
  // Hidden in Tiled: not drawn, still solid (an invisible collision layer).
  bool visible = true;
  // Tiled's layer order: later layers draw over earlier ones.
  int sortingOrder = 0;

 private:
  // Shared and never changed after loading, so copies and reloads cost nothing.
  std::shared_ptr<const TileGrid> grid_;
};

// Dumps show the grid's size, not every cell; content never sets it.
template <>
struct FieldTraits<std::shared_ptr<const TileGrid>> : PlainFieldTraits {
  static Json Dump(const std::shared_ptr<const TileGrid>& v, const DumpContext&);
  static bool Load(std::shared_ptr<const TileGrid>&, const Json&, LoadContext& ctx) {
    return ctx.Fail("the tile grid comes from the level map");
  }
};

}  // namespace platform
