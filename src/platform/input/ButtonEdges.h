#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

// Held state of a set of on/off inputs with the edges of the current frame. A tap that
// goes down and up between two frames still reports both edges for one frame.
class ButtonEdges {
 public:
  // Returns true when the held state changed (repeats of the same state are ignored).
  // A press records pressOrder, a number that grows with every press, shared between
  // sets whose presses are compared.
  bool Set(int64_t id, bool down, uint64_t pressOrder = 0);
  bool Held(int64_t id) const;
  bool WentDown(int64_t id) const;
  bool WentUp(int64_t id) const;
  // The pressOrder of the last press.
  uint64_t PressOrder(int64_t id) const;
  std::vector<int64_t> HeldIds() const;
  // Starts a new frame: the previous frame's edges are forgotten.
  void BeginFrame();

 private:
  struct State {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    uint64_t pressOrder = 0;
  };
  const State* Find(int64_t id) const;

  std::unordered_map<int64_t, State> states_;
};

}  // namespace platform
