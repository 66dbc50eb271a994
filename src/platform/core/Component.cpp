/*
 * Forwards a component's requests to its owning object and that object's scene. The owner is null
 * until the component is attached, so the accessors that dereference it must not be used before
 * then, for example in a constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::NoteChanged() const {
  if (owner_) owner_->NoteChanged();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  NoteChanged();
  if (!owner_) return;
  owner_->scene().NoteLive(*this);
  // On an inactive or unattached object only the flag changes and no enable or disable call
  // follows.
  if (!owner_->attached_ || !owner_->activeInHierarchy()) return;
  if (value) {
    owner_->scene().EnableComponent(*this);
  } else {
    owner_->scene().DisableComponent(*this);
  }
}

const Time& Behaviour::time() const { return scene().time(); }

void Behaviour::StartRoutine(float seconds, std::function<void()> step) {
  scene().StartRoutine(gameObject(), seconds, std::move(step));
}

}  // namespace platform
