#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rig/RigEnums.h"

namespace platform {

class SpriteRenderer;

// One facing of a figure: the bone objects the animator poses, indexed by RigBone.
// The left view is the right one mirrored (x scale −1), so both move alike.
class RigView : public Component {
 public:
  std::vector<Ref<GameObject>> bones;

  static void Describe(TypeBuilder<RigView>& t);

  GameObject* Bone(RigBone bone) const;
  SpriteRenderer* Renderer(RigBone bone) const;
  bool complete() const;
  // Every bone at once, by RigBone; false when one is missing.
  bool Bones(std::array<GameObject*, RIG_BONE_COUNT>& out) const;
};

}  // namespace platform
