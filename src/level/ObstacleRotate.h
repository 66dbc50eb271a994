#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// Names a rotating obstacle for level designers; its spin is its animation's.
class ObstacleRotate : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<ObstacleRotate>&) {}
};

}  // namespace game
