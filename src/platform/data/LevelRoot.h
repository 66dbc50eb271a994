#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// On the object made for each level map: where it came from and how big it is, so the
// camera can keep inside the level. The level spans (0, 0) to `size` from its origin.
class LevelRoot : public Component {
 public:
  static void Describe(TypeBuilder<LevelRoot>& t);
  // The level being shown becomes the follow cameras' bounds.
  void OnEnable() override;

  std::string source;
  // World units (one tile is one unit).
  Vec2 size{};
  // Tiled pixels per tile, x and y.
  Vec2 tilePixels{};
  // The name players see, the map's "name" property; empty when the map has none.
  std::string levelName;
};

}  // namespace platform
