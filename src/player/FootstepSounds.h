#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class RigAnimator;
}

namespace game {

// Footfalls on the walk and run cycles: the cycles put a foot down at their start and
// half-way through, so a step sounds each time the animator's clock passes one of
// those points. Alternate feet sound a touch apart in pitch.
class FootstepSounds : public platform::Behaviour {
 public:
  // The figure's animator; the one on this object when unset.
  platform::Ref<platform::RigAnimator> anim;
  float volume = 1;

  static void Describe(platform::TypeBuilder<FootstepSounds>& t);
  void LateUpdate() override;

 private:
  int lastStep_ = -1;
  int lastState_ = -1;
  bool leftFoot_ = false;
};

}  // namespace game
