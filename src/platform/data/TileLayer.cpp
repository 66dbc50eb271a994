/*
 * Registers a tile layer's fields for the type system and dumps its grid as width, height and
 * filled cell count, or null without a grid.
 */
#include "platform/data/TileLayer.h"

namespace platform {

Json FieldTraits<std::shared_ptr<const TileGrid>>::Dump(const std::shared_ptr<const TileGrid>& v, const DumpContext&) {
  if (!v) return nullptr;
  return Json{{"width", v->width()}, {"height", v->height()}, {"filled", v->filledCount()}};
}

void TileLayer::Describe(TypeBuilder<TileLayer>& t) {
  t.Private("solid", &TileLayer::solid);
  t.Private("visible", &TileLayer::visible);
  t.Private("sortingOrder", &TileLayer::sortingOrder);
  t.Private("grid", &TileLayer::grid_);
}

}  // namespace platform
