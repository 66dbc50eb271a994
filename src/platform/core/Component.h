#pragma once

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Transform;
class Scene;

// A part of one game object. Engine components (bodies, colliders, renderers) use the
// lifecycle hooks; game logic derives from Behaviour.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  // Tells the scene's observers that what this component shows or occupies changed
  // (a sprite setter, a body's type): see SceneObserver.
  void NoteChanged() const;

  // Once, the first time the object is active in the hierarchy.
  virtual void Awake() {}
  // Whenever the component becomes enabled and active, and the reverse.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // When the component or its object is destroyed (only if it had woken).
  virtual void OnDestroy() {}
  // Content checks beyond field types; report faults through the validator.
  virtual void Validate(class Validator&) const {}
  virtual bool IsBehaviour() const { return false; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;
  bool destroyRequested_ = false;
};

}  // namespace platform
