#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TagField.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// One address per component type, program-wide: the key of an object's remembered lookups.
template <class T>
inline constexpr char COMPONENT_LOOKUP_KEY = 0;

// A named node of the scene. The scene owns it; everything else holds a Ref.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  TagField tag{*this};
  int layer = 0;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  // Exact, case-sensitive comparison; texts given here are interned on the way.
  bool CompareTag(const Tag& other) const { return tag.value() == other; }
  bool destroyRequested() const { return destroyRequested_; }
  // Live in the scene (false while a loader is still building it).
  bool attached() const { return attached_; }
  bool dying() const { return dying_; }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return const_cast<Transform*>(&transform_);
    } else {
      // Behaviours look up their partners every step; the casts are done once per type
      // until the object's components change.
      const void* key = &COMPONENT_LOOKUP_KEY<std::remove_cv_t<T>>;
      for (const Lookup& lookup : lookups_) {
        if (lookup.key == key) return static_cast<T*>(lookup.found);
      }
      T* found = nullptr;
      for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
          found = typed;
          break;
        }
      }
      if (lookups_.size() >= MAX_LOOKUPS) lookups_.clear();
      lookups_.push_back({key, const_cast<std::remove_cv_t<T>*>(found)});
      return found;
    }
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
  }

  // Depth-first over this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }
  // Takes ownership; wakes the component at once when the object is active.
  Component& AttachComponent(std::unique_ptr<Component> component);
  // Tells the scene's observers that something they may cache about this object changed.
  void NoteChanged();

 private:
  friend class Scene;
  friend class Transform;
  friend class Routines;
  friend class Component;
  friend class TypeRegistry;
  friend class TagField;
  void RefreshActiveInHierarchy();
  void ForgetLookups() { lookups_.clear(); }

  struct Lookup {
    const void* key;
    void* found;
  };
  static constexpr size_t MAX_LOOKUPS = 16;

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool attached_ = false;  // placed in the scene and woken as a whole
  bool dying_ = false;     // inside a destroy that is running now
  int routineCount_ = 0;
  size_t storageIndex_ = 0;
  size_t tagSlot_ = 0;  // place in the scene's list of objects with this tag
  mutable std::vector<Lookup> lookups_;
};

}  // namespace platform
