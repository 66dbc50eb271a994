#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Marks a prefab whose box collider takes the size of the Tiled rectangle that places
// it (kill zones under pits, say), so a designer sizes it by dragging in Tiled. A
// `BoxCollider.size` property on the object still wins.
class TiledBox : public Behaviour {
 public:
  static void Describe(TypeBuilder<TiledBox>&) {}
};

}  // namespace platform
