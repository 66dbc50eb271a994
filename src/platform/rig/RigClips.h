#pragma once

#include "platform/rig/RigClip.h"
#include "platform/rig/RigEnums.h"

namespace platform {

// The animation set of the rig: one looping clip per state and the one-shots laid over
// them. Angles are for a right-facing figure: positive turns counter-clockwise, so a
// positive arm or thigh swings forward and a negative lower leg bends the knee.
class RigClips {
 public:
  static const RigClip& ForState(AnimationState state);
  static const RigClip& Slash();
  static const RigClip& BowShot();
  // Added on top of everything; its length is the flinch's.
  static const RigClip& Flinch();
  // Seconds into the bow shot at which the string is let go.
  static constexpr float BOW_RELEASE = 0.2f;
};

}  // namespace platform
