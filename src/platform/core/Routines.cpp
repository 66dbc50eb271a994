#include "platform/core/Routines.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {
namespace {
// Frame times like 1/60 don't add up exactly; a wait counts as reached within this.
constexpr double WAIT_EPSILON = 1e-6;
}  // namespace

void Routines::Start(GameObject& owner, double seconds, std::function<void()> step, int64_t frame) {
  ++owner.routineCount_;
  routines_.push_back({Ref<GameObject>(owner), seconds, 0.0, frame, std::move(step), false});
}

void Routines::Release(Entry& e) {
  if (GameObject* owner = e.owner.Get()) --owner->routineCount_;
  e.dropped = true;
}

void Routines::Run(double deltaTime, int64_t frame) {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = routines_[i];
    if (e.dropped || e.startFrame >= frame) continue;
    GameObject* owner = e.owner.Get();
    if (!owner || !owner->activeInHierarchy()) {
      Release(e);
      continue;
    }
    e.elapsed += deltaTime;
    if (e.elapsed + WAIT_EPSILON < e.wait) continue;
    auto step = std::move(e.step);
    Release(e);
    // The step may start routines, which reallocates the vector: e is not used after.
    step();
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Entry& e) { return e.dropped; }),
                  routines_.end());
}

void Routines::CancelOwnedBy(GameObject& owner) {
  for (Entry& e : routines_) {
    if (!e.dropped && e.owner.Get() == &owner) Release(e);
  }
}

void Routines::Clear() {
  for (Entry& e : routines_) {
    if (!e.dropped) Release(e);
  }
  routines_.clear();
}

}  // namespace platform
