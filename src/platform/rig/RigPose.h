#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/rig/RigEnums.h"

namespace platform {

// One bone's offset from its rest place (world units, in the parent's frame) and turn
// (degrees, counter-clockwise) from its rest angle.
struct BonePose {
  Vec2 offset;
  float rotation = 0;
};

struct RigPose {
  std::array<BonePose, RIG_BONE_COUNT> bones{};
  // Extra tint strength for the flinch flash, 0..1.
  float flash = 0;

  BonePose& operator[](RigBone bone) { return bones[static_cast<size_t>(bone)]; }
  const BonePose& operator[](RigBone bone) const { return bones[static_cast<size_t>(bone)]; }
};

}  // namespace platform
