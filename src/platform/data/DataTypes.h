#pragma once

namespace platform {

class TypeRegistry;

// The data module's own components: Marker, LevelRoot, TileLayer.
void RegisterDataTypes(TypeRegistry& registry);

}  // namespace platform
