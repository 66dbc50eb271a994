/*
 * Keeps a game object's active state, tag and component list in step with the scene that is told
 * of each change. Activity flows down the transform tree, and the remembered component lookups are
 * dropped whenever the component list changes.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {
  // The transform is a plain member that never passes through AttachComponent, so its owner is set
  // here.
  transform_.owner_ = this;
}

GameObject::~GameObject() {
  // A component going away may still look at its object: it must not be handed one
  // already gone.
  for (auto& component : components_) {
    // Cleared each time round, because a component's destructor may look up others and fill the
    // cache again.
    lookups_.clear();
    component.reset();
  }
  lookups_.clear();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend only on this flag and their own, so an unchanged result ends the walk down.
  if (now == activeInHierarchy_) return;
  // Set before the scene and the children are told, since both may read it.
  activeInHierarchy_ = now;
  NoteChanged();
  if (attached_) {
    if (now) {
      scene_->OnBecameActive(*this);
    } else {
      scene_->OnBecameInactive(*this);
    }
  }
  // Copy: a hook may reparent children while we walk them.
  const auto children = transform_.children();
  for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

TagField& TagField::operator=(const Tag& tag) {
  if (tag == value_) return *this;
  const Tag before = value_;
  value_ = tag;
  owner_->scene().TagChanged(*owner_, before);
  return *this;
}

void GameObject::NoteChanged() { scene_->NoteChanged(*this); }

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.owner_ = this;
  components_.push_back(std::move(component));
  // A remembered null for this type would otherwise hide the new component.
  lookups_.clear();
  scene_->RegisterComponent(ref);
  NoteChanged();
  if (attached_ && activeInHierarchy_) {
    ref.awoken_ = true;
    ref.Awake();
    // Read after Awake, which may have disabled the component.
    if (ref.enabled() && ref.owner_ == this) scene_->EnableComponent(ref);
  }
  return ref;
}

}  // namespace platform
