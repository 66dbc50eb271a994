/*
 * Gives checked access to the bone objects of one view. A short list or an empty reference yields
 * nullptr, so callers must test the result or ask complete() first.
 */
#include "platform/rig/RigView.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RigView::Describe(TypeBuilder<RigView>& t) { t.Private("bones", &RigView::bones); }

GameObject* RigView::Bone(RigBone bone) const {
  // A negative value turns into a huge size_t and fails the bounds check below.
  const auto index = static_cast<size_t>(bone);
  return index < bones.size() ? bones[index].Get() : nullptr;
}

SpriteRenderer* RigView::Renderer(RigBone bone) const {
  GameObject* object = Bone(bone);
  return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

// True only with exactly one live reference per RigBone.
bool RigView::complete() const {
  if (bones.size() != static_cast<size_t>(RIG_BONE_COUNT)) return false;
  for (const auto& bone : bones) {
    if (!bone) return false;
  }
  return true;
}

}  // namespace platform
