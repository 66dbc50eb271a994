/*
 * Finds a figure's bone objects and their sprite renderers by RigBone, giving null or false for a
 * missing bone.
 */
#include "platform/rig/RigView.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RigView::Describe(TypeBuilder<RigView>& t) { t.Private("bones", &RigView::bones); }

GameObject* RigView::Bone(RigBone bone) const {
  const auto index = static_cast<size_t>(bone);
  return index < bones.size() ? bones[index].Get() : nullptr;
}

SpriteRenderer* RigView::Renderer(RigBone bone) const {
  GameObject* object = Bone(bone);
  return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

// Stops at the first missing bone, so after false out may be partly filled: with index 3 null, 0
// to 2 are already written.
bool RigView::Bones(std::array<GameObject*, RIG_BONE_COUNT>& out) const {
  if (bones.size() != out.size()) return false;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = bones[i].Get();
    if (!out[i]) return false;
  }
  return true;
}

bool RigView::complete() const {
  std::array<GameObject*, RIG_BONE_COUNT> found{};
  return Bones(found);
}

}  // namespace platform
