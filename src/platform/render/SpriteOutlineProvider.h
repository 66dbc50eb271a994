#pragma once

namespace platform {

// Makes a polygon collider added at run time take the outline of its object's sprite.
void InstallSpriteOutlineProvider();

}  // namespace platform
