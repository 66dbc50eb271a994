#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class MovingPlatformController;

// The rail a moving platform runs along, so it never hangs in the air: when it starts it
// leaves the platform for the platform's own parent (so it stays put) and stretches its
// sprite behind the platform's whole travel, from one marker's end to the other's, along
// x, or along y for a platform that goes up and down.
class PlatformRail : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<PlatformRail>& t);

  platform::Ref<MovingPlatformController> platform;
  // How far the rail reaches past each turning point of the platform's centre.
  float overhang = 1.5f;

  void Start() override;
};

}  // namespace game
