/*
 * Creates or adopts the bone objects under one view, places them at rest and gives each a renderer
 * and, where the skin has one, a sprite. Bones are made in enum order and recorded in RigView as
 * they appear, because later bones look up their parent there.
 */
#include "platform/rig/RigBuilder.h"

#include <array>

#include "platform/core/Scene.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/RigSkeleton.h"
#include "platform/rig/RigSkin.h"
#include "platform/rig/RigSpriteCollection.h"
#include "platform/rig/RigView.h"

namespace platform {
namespace {

// An empty result means the bone draws nothing for this skin, which BuildView does not count as
// missing.
std::string PartSprite(const RigSkin& skin, RigBone bone) {
  const BoneLayout& layout = RigSkeleton::Layout(bone);
  if (bone == RigBone::WEAPON) return skin.meleeSprite;
  if (bone == RigBone::BOW) return skin.bowSprite;
  if (bone == RigBone::BACK_ITEM && !skin.backItem) return {};
  if (!layout.part) return {};
  return std::string(skin.name) + "_" + layout.part;
}

}  // namespace

std::string RigBuilder::BuildView(GameObject& view, GameObject* weapon) const {
  Scene& scene = view.scene();
  const RigSkin& skin = *settings_.skin;
  std::string missing;
  RigView& rigView = view.GetComponent<RigView>() ? *view.GetComponent<RigView>() : view.AddComponent<RigView>();
  rigView.bones.assign(static_cast<size_t>(RIG_BONE_COUNT), {});
  for (int i = 0; i < RIG_BONE_COUNT; ++i) {
    const auto bone = static_cast<RigBone>(i);
    const BoneLayout& layout = RigSkeleton::Layout(bone);
    // A parent must come before its children in RigBone, or its entry is still unset here. HIPS is
    // the root.
    Transform* parent = bone == RigBone::HIPS ? &view.transform() : &rigView.Bone(layout.parent)->transform();
    GameObject* object = nullptr;
    if (bone == RigBone::WEAPON && weapon) {
      object = weapon;
      // The rest placement set below replaces whatever local placement the adopted weapon had.
      object->transform().SetParent(parent, false);
    } else {
      object = &scene.CreateObject(RigSkeleton::BoneName(bone), parent);
      object->layer = settings_.layer;
    }
    object->transform().SetLocalPosition({layout.position.x, layout.position.y, 0});
    object->transform().SetLocalRotation(layout.rotation);
    object->transform().SetLocalScale({1, 1, 1});
    rigView.bones[static_cast<size_t>(i)] = Ref<GameObject>(object);

    SpriteRenderer* renderer = object->GetComponent<SpriteRenderer>();
    if (!renderer) renderer = &object->AddComponent<SpriteRenderer>();
    renderer->sortingOrder = settings_.sortingOrder + layout.order;
    if (layout.farSide) renderer->color = FAR_SIDE_TINT;
    // An adopted weapon that already has a sprite keeps it, and the skin's sprite is not looked
    // up.
    if (renderer->sprite()) continue;
    const std::string name = PartSprite(skin, bone);
    if (name.empty()) continue;
    // Without an atlas, every sprite sought here ends up in the missing list.
    renderer->SetSprite(settings_.atlas ? settings_.atlas->Find(name) : nullptr);
    if (!renderer->sprite()) missing += (missing.empty() ? "" : ", ") + name;
  }
  RigSpriteCollection* collection = view.GetComponent<RigSpriteCollection>();
  if (!collection) collection = &view.AddComponent<RigSpriteCollection>();
  collection->FillDefaults(settings_.atlas);
  return missing;
}

}  // namespace platform
