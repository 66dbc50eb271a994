/*
 * Turns a tile layer's grid into a TilemapRenderer on the layer's object. It first fills the
 * renderer's sprite list in the order of the grid's names, then gives each filled cell an index
 * into that list. Hidden layers, layers without a grid and scenes without an atlas get no
 * renderer.
 */
#include "platform/data/TilemapBuilder.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/data/LevelRoot.h"
#include "platform/data/TileLayer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TilemapRenderer.h"

namespace platform {

void TilemapBuilder::Build(GameObject& layerObject, const TileLayer& layer, ContentFaults& faults) {
  const TileGrid* grid = layer.grid();
  if (!layer.visible || !grid) return;
  // Without an atlas (headless checks, tests) there is nothing to draw with.
  const SpriteAtlas* atlas = layerObject.scene().services().Get<SpriteAtlas>();
  if (!atlas) return;
  const Transform* parent = layerObject.transform().parent();
  const LevelRoot* level = parent ? parent->gameObject().GetComponent<LevelRoot>() : nullptr;
  // Faults name the level's source when the direct parent has a LevelRoot, so the object must
  // already be parented.
  const std::string file = level ? level->source : std::string("scene");

  auto& renderer = layerObject.AddComponent<TilemapRenderer>();
  renderer.Resize(grid->width(), grid->height());
  renderer.tileSize = 1;
  renderer.origin = Vec2(0, 0);
  // Layer order 2 gives -100 + 2 = -98.
  renderer.sortingOrder = SORTING_BASE + layer.sortingOrder;
  for (const std::string& name : grid->spriteNames()) {
    const Sprite* sprite = atlas->Find(name);
    if (!sprite) {
      faults.AddAt(file, layerObject.scene().PathOf(layerObject), "TilemapRenderer.tiles",
                   "no sprite named \"" + name + "\" in the atlas");
    }
    // A missing sprite is pushed as null too; skipping it would shift later indices away from
    // spriteNames.
    renderer.tiles.push_back(sprite);
  }
  for (int row = 0; row < grid->height(); ++row) {
    for (int column = 0; column < grid->width(); ++column) {
      const std::string* name = grid->SpriteAt(column, row);
      if (!name) continue;
      const auto& names = grid->spriteNames();
      const auto index = std::find(names.begin(), names.end(), *name) - names.begin();
      renderer.SetCell(column, row, static_cast<int32_t>(index));
      // The grid's flip bits are the renderer's (x 1, y 2, diagonal 4).
      renderer.SetFlips(column, row, grid->FlipsAt(column, row));
    }
  }
}

}  // namespace platform
