#pragma once

namespace platform {

class GameObject;
class Scene;

// Told of changes that caches of a scene's objects (the draw pass's spatial index) must
// follow, so they never walk the whole scene to find them. Register with
// Scene::AddObserver; the scene says when it goes away.
class SceneObserver {
 public:
  virtual ~SceneObserver() = default;
  // The object was made, or its pose (so its descendants' too), parent, activity,
  // components, their enabled flags or what one of them shows changed.
  virtual void ObjectChanged(GameObject& object) = 0;
  // The object is about to be freed.
  virtual void ObjectDestroyed(GameObject& object) = 0;
  virtual void SceneDestroyed(Scene& scene) = 0;
};

}  // namespace platform
