#pragma once

#include "platform/data/TileLayerBuilder.h"

namespace platform {

// Visible tile layers get a TilemapRenderer with their sprites from the atlas among
// the scene's services. Tiles draw behind everything placed on the level, later
// layers over earlier ones.
class TilemapBuilder : public TileLayerBuilder {
 public:
  static constexpr int SORTING_BASE = -100;
  void Build(GameObject& layerObject, const TileLayer& layer, ContentFaults& faults) override;
};

}  // namespace platform
