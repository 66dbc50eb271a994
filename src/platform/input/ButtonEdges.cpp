/*
 * Tracks on/off inputs by id, with the edges seen since the last BeginFrame. Set changes the held
 * state and only ever raises edge flags; BeginFrame alone lowers them, so it must run once per
 * frame before new events.
 */
#include "platform/input/ButtonEdges.h"

namespace platform {

bool ButtonEdges::Set(int64_t id, bool down, uint64_t pressOrder) {
  State& state = states_[id];
  if (state.held == down) return false;
  state.held = down;
  if (down) {
    state.wentDown = true;
    state.pressOrder = pressOrder;
  } else {
    state.wentUp = true;
  }
  return true;
}

const ButtonEdges::State* ButtonEdges::Find(int64_t id) const {
  const auto it = states_.find(id);
  return it == states_.end() ? nullptr : &it->second;
}

bool ButtonEdges::Held(int64_t id) const {
  const State* state = Find(id);
  return state && state->held;
}

bool ButtonEdges::WentDown(int64_t id) const {
  const State* state = Find(id);
  return state && state->wentDown;
}

bool ButtonEdges::WentUp(int64_t id) const {
  const State* state = Find(id);
  return state && state->wentUp;
}

uint64_t ButtonEdges::PressOrder(int64_t id) const {
  const State* state = Find(id);
  return state ? state->pressOrder : 0;
}

// Returns a copy of the ids, so a caller can call Set while walking it, as Input::ReleaseAll does.
std::vector<int64_t> ButtonEdges::HeldIds() const {
  std::vector<int64_t> held;
  for (const auto& [id, state] : states_) {
    if (state.held) held.push_back(id);
  }
  return held;
}

void ButtonEdges::BeginFrame() {
  for (auto it = states_.begin(); it != states_.end();) {
    State& state = it->second;
    state.wentDown = false;
    state.wentUp = false;
    // Released inputs carry nothing worth keeping but their press order, which only
    // matters while held.
    if (!state.held) {
      // erase returns the next entry; advancing the erased iterator would be undefined.
      it = states_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
