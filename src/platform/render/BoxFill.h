#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Stretches its object's sprite over the box collider of its parent (a box a map sized,
// such as a kill zone's), reaching `extendUp` units above the box: a trigger box that
// shows what it is. The parent is expected unscaled and unrotated.
class BoxFill : public Behaviour {
 public:
  float extendUp = 0;

  static void Describe(TypeBuilder<BoxFill>& t);
  void Start() override;
};

}  // namespace platform
