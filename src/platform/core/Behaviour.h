#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace platform {

class Collider;
struct Collision;
struct Time;

// Game logic component. Every hook has an empty default; the scene calls them in the
// frame order only while the behaviour is enabled on an object active in the hierarchy.
class Behaviour : public Component {
 public:
  bool IsBehaviour() const override { return true; }
  bool started() const { return started_; }

  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnCollisionExit(Collision&) {}

 protected:
  const Time& time() const;
  // Runs step after the given seconds of scaled time, on this behaviour's object.
  void StartRoutine(float seconds, std::function<void()> step);

 private:
  friend class Scene;
  bool started_ = false;
  bool queuedForStart_ = false;
  size_t listIndex_ = 0;
};

}  // namespace platform
