/*
 * Makes the data module's components available by name in the given registry; the full class
 * headers are needed because Add instantiates each factory and calls each Describe.
 */
#include "platform/data/DataTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/data/LevelRoot.h"
#include "platform/data/Marker.h"
#include "platform/data/TileLayer.h"
#include "platform/data/TiledBox.h"

namespace platform {

void RegisterDataTypes(TypeRegistry& registry) {
  registry.Add<Marker>("Marker");
  registry.Add<LevelRoot>("LevelRoot");
  registry.Add<TileLayer>("TileLayer");
  registry.Add<TiledBox>("TiledBox");
}

}  // namespace platform
