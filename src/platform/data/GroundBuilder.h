#pragma once

#include "platform/data/TileLayerBuilder.h"

namespace platform {

// Solid tile layers become one GroundCollider of merged outline loops, so bodies slide
// across tile seams.
class GroundBuilder : public TileLayerBuilder {
 public:
  void Build(GameObject& layerObject, const TileLayer& layer, ContentFaults& faults) override;
};

}  // namespace platform
