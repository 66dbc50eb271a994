#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// Names a door for level designers; a lever moves it, the door itself does nothing.
class DoorController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<DoorController>&) {}

  void Start() override {}
  void Update() override {}
};

}  // namespace game
