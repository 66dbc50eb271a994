#pragma once

namespace platform {

// What the frame loop needs of the physics engine. One step: push moved transforms
// into bodies, simulate, write bodies back into transforms, deliver contact events.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;
  virtual void Step(float seconds) = 0;
  // The scene is being cleared; drop every body without sending events.
  virtual void Clear() {}
};

}  // namespace platform
