#pragma once

#include "platform/core/Math.h"
#include "platform/rig/RigEnums.h"

namespace platform {

// Where each bone sits when nothing moves it, for a right-facing figure with its feet
// at the view's origin (world units, y up). Arms and legs hang straight down at rest.
struct BoneLayout {
  RigBone bone;
  RigBone parent;  // HIPS is the root: its parent is the view itself
  Vec2 position;
  float rotation;
  // The part sprite is "<skin>_<part>"; nullptr for bones the skin does not draw.
  const char* part;
  // Drawing order from the back.
  int order;
  // Limbs on the far side are drawn a little darker.
  bool farSide;
};

// Far-side limbs sit in the shade of the body.
constexpr Color FAR_SIDE_TINT{0.8f, 0.8f, 0.86f, 1};

class RigSkeleton {
 public:
  static const BoneLayout& Layout(RigBone bone);
  static const char* BoneName(RigBone bone);
};

}  // namespace platform
