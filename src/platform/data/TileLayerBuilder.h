#pragma once

#include "platform/data/ContentFaults.h"

namespace platform {

class GameObject;
class TileLayer;

// Turns a loaded tile layer into what other modules own: ground chains from the solid
// cells, drawing of every cell. The app registers one per concern with the loader; the
// loader calls each inside the scene build, after every field is set.
class TileLayerBuilder {
 public:
  virtual ~TileLayerBuilder() = default;
  virtual void Build(GameObject& layerObject, const TileLayer& layer, ContentFaults& faults) = 0;
};

}  // namespace platform
