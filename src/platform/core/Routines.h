#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class GameObject;

// Timed routines: one step run after a wait in scaled time. A step may start further
// routines. A routine whose object is deactivated or destroyed is dropped, never run.
class Routines {
 public:
  void Start(GameObject& owner, double seconds, std::function<void()> step, int64_t frame);
  // Advances every routine started before this frame by deltaTime and runs those due.
  void Run(double deltaTime, int64_t frame);
  void CancelOwnedBy(GameObject& owner);
  void Clear();
  size_t pending() const { return routines_.size(); }

 private:
  struct Entry {
    Ref<GameObject> owner;
    double wait;
    double elapsed;
    int64_t startFrame;
    std::function<void()> step;
    bool dropped;
  };
  static void Release(Entry& e);
  std::vector<Entry> routines_;
};

}  // namespace platform
