#pragma once

namespace platform {

class TypeRegistry;

// Cameras, sprite and tile map renderers, the follow camera, sprite animations and
// particle bursts, by the class names content uses.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace platform
