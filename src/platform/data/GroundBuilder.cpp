/*
 * Turns a solid tile layer into outline chains and puts them on the layer's object as a single
 * collider.
 */
#include "platform/data/GroundBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/data/TileLayer.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/TileOutline.h"

namespace platform {

void GroundBuilder::Build(GameObject& layerObject, const TileLayer& layer, ContentFaults&) {
  const TileGrid* grid = layer.grid();
  // Such layers get no collider at all, not an empty one.
  if (!layer.solid || !grid || grid->filledCount() == 0) return;
  // Row by row from the top: in a grid 10 wide, column 3 of row 2 is index 23. The cast widens
  // before multiplying, so large maps do not overflow int.
  std::vector<bool> solid(static_cast<size_t>(grid->width()) * grid->height());
  for (int row = 0; row < grid->height(); ++row) {
    for (int column = 0; column < grid->width(); ++column) {
      solid[static_cast<size_t>(row) * grid->width() + column] = grid->Filled(column, row);
    }
  }
  // One tile is one world unit; the grid's top-left corner sits at y = height.
  auto chains =
      TileOutline::Build(solid, grid->width(), grid->height(), 1.0f, Vec2(0, static_cast<float>(grid->height())));
  layerObject.AddComponent<GroundCollider>().SetChains(std::move(chains));
}

}  // namespace platform
