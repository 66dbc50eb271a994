#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "platform/core/Routines.h"
#include "platform/core/SceneObserver.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"

namespace platform {

class Behaviour;

// Owns every game object and runs the frame: wake and start, physics steps, update,
// routines, late update, deferred destroys, reload.
class Scene {
 public:
  struct Context {
    Log* log = nullptr;            // scene-owned stderr log when null
    Settings* settings = nullptr;  // scene-owned in-memory settings when null
    Random* random = nullptr;      // scene-owned seed-0 source when null
    Services* services = nullptr;  // scene-owned empty set when null
  };

  Scene();
  explicit Scene(Context context);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Log& log() const { return *log_; }
  Settings& settings() const { return *settings_; }
  Random& random() const { return *random_; }
  Services& services() const { return *services_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  float timeScale() const { return time_.timeScale; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

  void SetPhysics(std::unique_ptr<PhysicsWorld> physics);
  PhysicsWorld* physics() const { return physics_.get(); }

  // Outside a build, the object is live at once; inside one, it wakes at EndBuild.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Objects made between BeginBuild and EndBuild get no hooks until EndBuild, so a
  // loader can set every field and reference first.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Deep copy with children, components and field values, at the top level with no
  // rotation; references inside the copied tree point at the copies.
  GameObject* Instantiate(const GameObject& original, Vec3 position);
  // Deferred to the end of the current phase; asking twice is harmless.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void FlushDestroys();
  // Immediately removes every object (reload, shutdown). Time scale and frame count stay.
  void Clear();

  // First object active in the hierarchy (depth first) whose tag matches exactly. The
  // scene keeps its objects by tag, so this costs the few objects that carry it.
  GameObject* FindWithTag(const Tag& tag) const;
  std::vector<GameObject*> FindAllWithTag(const Tag& tag) const;
  // "/Root/Child/Grandchild" (or without the leading slash); finds inactive ones too.
  GameObject* FindByPath(std::string_view path, Transform* relativeTo = nullptr) const;
  std::string PathOf(const GameObject& object) const;
  std::vector<Transform*>& rootList() { return roots_; }
  const std::vector<Transform*>& roots() const { return roots_; }
  // Depth-first in sibling order.
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;
  size_t objectCount() const { return objects_.size(); }

  // One frame of the given real length (steps 2 to 7 of the frame order).
  void Frame(float frameSeconds);
  void StartRoutine(GameObject& owner, float seconds, std::function<void()> step);
  Routines& routines() { return routines_; }

  // Delivers a hook to every live behaviour of one object, starting any not yet started.
  void SendToBehaviours(GameObject& object, const std::function<void(Behaviour&)>& hook);

  // The reload runs at the end of the frame through the handler (the scene loader).
  void RequestReload() { reloadRequested_ = true; }
  bool reloadRequested() const { return reloadRequested_; }
  void SetReloadHandler(std::function<void(Scene&)> handler) { reloadHandler_ = std::move(handler); }

  // Observers hear of every change to objects (see SceneObserver); the scene does not own them.
  void AddObserver(SceneObserver& observer);
  void RemoveObserver(SceneObserver& observer);
  void NoteChanged(GameObject& object) {
    for (SceneObserver* observer : observers_) observer->ObjectChanged(object);
  }
  // Counts changes of hierarchy order: objects made or destroyed, parents and sibling places.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChanged() { ++hierarchyVersion_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class TagField;
  void TagChanged(GameObject& object, const Tag& before);
  void Untag(GameObject& object, const Tag& tag);
  void WakeTree(GameObject& object);
  void OnBecameActive(GameObject& object);
  void OnBecameInactive(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void RegisterComponent(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void StartPending();
  bool EnsureStarted(Behaviour& behaviour);
  template <class Hook>
  void ForEachBehaviour(Hook hook);
  void CompactBehaviours();
  // Keeps the component's bit in liveBehaviours_ true to whether it gets hooks now.
  void NoteLive(Component& component);
  size_t NextLive(size_t from, size_t count) const;

  std::unique_ptr<Log> ownLog_;
  std::unique_ptr<Settings> ownSettings_;
  std::unique_ptr<Random> ownRandom_;
  std::unique_ptr<Services> ownServices_;
  Log* log_;
  Settings* settings_;
  Random* random_;
  Services* services_;
  Time time_;
  double accumulator_ = 0;
  std::unique_ptr<PhysicsWorld> physics_;
  Routines routines_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Behaviour*> behaviours_;
  // One bit per entry of behaviours_: enabled, on an object active in the hierarchy and
  // placed in the scene. The hooks skip the rest (waiting levels, hidden panels) 64 at a time.
  std::vector<uint64_t> liveBehaviours_;
  bool behavioursHaveGaps_ = false;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<GameObject*> builtObjects_;
  int buildDepth_ = 0;
  bool reloadRequested_ = false;
  std::function<void(Scene&)> reloadHandler_;
  std::vector<SceneObserver*> observers_;
  uint64_t hierarchyVersion_ = 0;
  // The objects carrying each tag, by the tag's number (the empty tag is not kept).
  std::vector<std::vector<GameObject*>> tagged_;
};

}  // namespace platform
