/*
 * Turns raw key, gamepad and pointer events into held, down and up state for the current frame,
 * and answers queries by name from it. Setters write keys and pad buttons, and a change there runs
 * RefreshButtons, which derives the named buttons; axes are worked out when read. Edges last until
 * the next BeginFrame, so it must run before a frame's events are fed, or their edges would be
 * wiped before anyone reads them. Key and pad presses draw from one counter, which lets GetAxis
 * tell which held direction came last.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyNames.h"

namespace platform {

namespace {

// One bit per button in the 32-bit masks of padHeld_, so a larger limit would need a wider mask.
constexpr int MAX_PAD_BUTTONS = 32;

float Clamp(float value, float low, float high) { return std::min(high, std::max(low, value)); }

}  // namespace

Input::Input(InputBindings bindings) : bindings_(std::move(bindings)) {}

Input* Input::Of(const Scene& scene) { return scene.services().Get<Input>(); }

void Input::BeginFrame() {
  ++frame_;
  keys_.BeginFrame();
  padButtons_.BeginFrame();
  buttons_.BeginFrame();
  // Pointers that lifted during the last frame go only now, after a whole frame in which readers
  // could see upThisFrame. Held ones stay and lose just their edges.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
  for (Pointer& p : pointers_) {
    p.downThisFrame = false;
    p.upThisFrame = false;
  }
  focusLostThisFrame_ = false;
  keyWentDown_.reset();
  padWentDown_.reset();
  pressesTaken_ = false;
}

// Refreshing here re-reads the held inputs against the new lists, so a key that is already down
// can press the button it has just been bound to.
void Input::SetBindings(InputBindings bindings) {
  bindings_ = std::move(bindings);
  RefreshButtons();
}

void Input::SetKey(int32_t key, bool down) {
  // The next number is offered first and counted only if the held state changed, so key repeats
  // use up no numbers. Numbers start at 1, which leaves 0 to mean "nothing held" in NewestHeld.
  if (keys_.Set(key, down, down ? presses_ + 1 : 0)) {
    if (down) ++presses_;
    if (down && !keyWentDown_) keyWentDown_ = key;
    RefreshButtons();
  }
}

void Input::SetPadButton(int pad, int button, bool down) {
  if (button < 0 || button >= MAX_PAD_BUTTONS) return;
  const uint32_t bit = 1u << button;
  uint32_t& held = padHeld_[pad];
  held = down ? (held | bit) : (held & ~bit);
  bool anyPad = false;
  // The button counts as held while at least one pad holds it. If pads 0 and 1 both hold it and
  // pad 0 lets go, anyPad stays true, Set sees no change and no up edge appears.
  for (const auto& [id, mask] : padHeld_) anyPad = anyPad || (mask & bit) != 0;
  if (padButtons_.Set(button, anyPad, anyPad ? presses_ + 1 : 0)) {
    if (anyPad) ++presses_;
    if (anyPad && !padWentDown_) padWentDown_ = button;
    RefreshButtons();
  }
}

void Input::SetPadAxis(int pad, int axis, float value) {
  // A value that is not finite is dropped, and the axis keeps its last reading.
  if (axis < 0 || axis >= PAD_AXIS_COUNT || !std::isfinite(value)) return;
  auto [it, added] = padAxes_.try_emplace(pad);
  if (added) it->second.fill(0);
  it->second[axis] = Clamp(value, -1, 1);
}

// Releases go through SetPadButton, so a button that another pad still holds stays down. The mask
// is copied first because each of those calls changes the stored one.
void Input::RemovePad(int pad) {
  const auto held = padHeld_.find(pad);
  if (held != padHeld_.end()) {
    const uint32_t mask = held->second;
    for (int button = 0; button < MAX_PAD_BUTTONS; ++button) {
      if (mask & (1u << button)) SetPadButton(pad, button, false);
    }
    padHeld_.erase(pad);
  }
  padAxes_.erase(pad);
}

void Input::PointerDown(int64_t id, Vec2 windowPosition) {
  for (Pointer& p : pointers_) {
    if (p.id == id && p.held) {
      p.position = windowPosition;
      return;
    }
  }
  // An entry with the same id that lifted earlier this frame is left in place, so an id can appear
  // twice, but only one of the two is held.
  pointers_.push_back({id, windowPosition, true, true, false});
}

void Input::PointerMove(int64_t id, Vec2 windowPosition) {
  for (Pointer& p : pointers_) {
    if (p.id == id && p.held) p.position = windowPosition;
  }
}

void Input::PointerUp(int64_t id, Vec2 windowPosition) {
  for (Pointer& p : pointers_) {
    if (p.id == id && p.held) {
      p.position = windowPosition;
      p.held = false;
      p.upThisFrame = true;
    }
  }
}

const Pointer* Input::FindPointer(int64_t id) const {
  // The held one first: a finger id can come back in the frame it lifted.
  const Pointer* lifted = nullptr;
  for (const Pointer& p : pointers_) {
    if (p.id != id) continue;
    if (p.held) return &p;
    lifted = &p;
  }
  return lifted;
}

void Input::SetFocused(bool focused) {
  // Repeated reports of the same state do nothing. Regaining focus only clears the flag: what was
  // released stays up until new events arrive.
  if (focused == !focusLost_) return;
  focusLost_ = !focused;
  if (focusLost_) {
    focusLostThisFrame_ = true;
    ReleaseAll();
  }
}

void Input::ReleaseAll() {
  for (int64_t key : keys_.HeldIds()) keys_.Set(key, false);
  // The masks of the pads are cleared together with the merged state. A bit left behind would make
  // the next SetPadButton for that button see it as still held by some pad.
  for (auto& [pad, mask] : padHeld_) mask = 0;
  for (int64_t button : padButtons_.HeldIds()) padButtons_.Set(button, false);
  for (auto& [pad, axes] : padAxes_) axes.fill(0);
  for (Pointer& p : pointers_) {
    if (!p.held) continue;
    p.held = false;
    p.upThisFrame = true;
  }
  RefreshButtons();
}

// A value that is not finite becomes 0 and still counts as an override, so the stick rests at the
// centre instead of going back to the finger.
void Input::SetJoystickOverride(float value) { joystickOverride_ = std::isfinite(value) ? Clamp(value, -1, 1) : 0.0f; }

void Input::SetStickDeadZone(float deadZone) {
  // Below 1, so the rescaling past the dead zone never divides by zero.
  stickDeadZone_ = std::isfinite(deadZone) ? Clamp(deadZone, 0, 0.95f) : DEFAULT_STICK_DEAD_ZONE;
}

// Runs after each change rather than once a frame, so a tap that starts and ends between two
// frames still gives the named button both edges. The binding's index is the id in buttons_. With
// two keys bound, letting go of one while the other is held changes nothing.
void Input::RefreshButtons() {
  for (size_t i = 0; i < bindings_.buttons.size(); ++i) {
    const ButtonBinding& b = bindings_.buttons[i];
    bool held = false;
    for (int32_t key : b.keys) held = held || keys_.Held(key);
    for (int button : b.padButtons) held = held || padButtons_.Held(button);
    buttons_.Set(static_cast<int64_t>(i), held);
  }
}

uint64_t Input::NewestHeld(const std::vector<int32_t>& keys, const std::vector<int>& padButtons) const {
  uint64_t newest = 0;
  for (int32_t key : keys) {
    if (keys_.Held(key)) newest = std::max(newest, keys_.PressOrder(key));
  }
  for (int button : padButtons) {
    if (padButtons_.Held(button)) newest = std::max(newest, padButtons_.PressOrder(button));
  }
  return newest;
}

float Input::PadAxis(int axis) const {
  if (axis < 0 || axis >= PAD_AXIS_COUNT) return 0;
  float strongest = 0;
  // The strongest deflection is chosen by size with its sign kept, before the dead zone applies.
  // With a dead zone of 0.2, a stick at -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5.
  for (const auto& [pad, axes] : padAxes_) {
    if (std::fabs(axes[axis]) > std::fabs(strongest)) strongest = axes[axis];
  }
  const float magnitude = std::fabs(strongest);
  if (magnitude <= stickDeadZone_) return 0;
  // Rescaled so the value grows from 0 at the dead zone's edge instead of jumping.
  return std::copysign((magnitude - stickDeadZone_) / (1 - stickDeadZone_), strongest);
}

float Input::GetAxis(std::string_view name) const {
  const AxisBinding* axis = bindings_.FindAxis(std::string(name));
  if (!axis) {
    Complain("axis", name);
    return 0;
  }
  const uint64_t negative = NewestHeld(axis->negativeKeys, axis->negativePadButtons);
  const uint64_t positive = NewestHeld(axis->positiveKeys, axis->positivePadButtons);
  // Held keys and d-pad buttons outrank the stick. If left was press 5 and right is press 7, the
  // result is 1; when right is released its number drops to 0 and the result turns to -1.
  if (negative != 0 || positive != 0) return positive > negative ? 1.0f : -1.0f;
  const float stick = PadAxis(axis->padAxis);
  return axis->invertPadAxis ? -stick : stick;
}

bool Input::Read(const ButtonEdges& edges, int64_t id, Edge edge) {
  switch (edge) {
    case Edge::HELD:
      return edges.Held(id);
    case Edge::DOWN:
      return edges.WentDown(id);
    case Edge::UP:
      return edges.WentUp(id);
  }
  return false;
}

bool Input::ButtonState(std::string_view name, Edge edge) const {
  // Only down edges are hidden once presses are taken; held and up still answer. This comes before
  // the name lookup, so an unknown name is not reported on this path.
  if (edge == Edge::DOWN && pressesTaken_) return false;
  const std::string key(name);
  for (size_t i = 0; i < bindings_.buttons.size(); ++i) {
    if (bindings_.buttons[i].name == key) return Read(buttons_, static_cast<int64_t>(i), edge);
  }
  Complain("button", name);
  return false;
}

std::optional<int32_t> Input::ResolveKey(std::string_view name) const {
  auto [it, added] = keyCache_.try_emplace(std::string(name));
  // A failed lookup is cached as an empty value too, so an unknown name is searched for just once.
  if (added) it->second = KeyNames::Key(name);
  if (!it->second) Complain("key", name);
  return it->second;
}

std::optional<int> Input::ResolvePadButton(std::string_view name) const {
  auto [it, added] = padCache_.try_emplace(std::string(name));
  if (added) it->second = KeyNames::PadButton(name);
  if (!it->second) Complain("gamepad button", name);
  return it->second;
}

bool Input::KeyState(std::string_view name, Edge edge) const {
  if (edge == Edge::DOWN && pressesTaken_) return false;
  const auto key = ResolveKey(name);
  return key && Read(keys_, *key, edge);
}

bool Input::PadButtonState(std::string_view name, Edge edge) const {
  if (edge == Edge::DOWN && pressesTaken_) return false;
  const auto button = ResolvePadButton(name);
  return button && Read(padButtons_, *button, edge);
}

bool Input::GetButton(std::string_view name) const { return ButtonState(name, Edge::HELD); }
bool Input::GetButtonDown(std::string_view name) const { return ButtonState(name, Edge::DOWN); }
bool Input::GetButtonUp(std::string_view name) const { return ButtonState(name, Edge::UP); }
bool Input::GetKey(std::string_view name) const { return KeyState(name, Edge::HELD); }
bool Input::GetKeyDown(std::string_view name) const { return KeyState(name, Edge::DOWN); }
bool Input::GetKeyUp(std::string_view name) const { return KeyState(name, Edge::UP); }
bool Input::GetPadButton(std::string_view name) const { return PadButtonState(name, Edge::HELD); }
bool Input::GetPadButtonDown(std::string_view name) const { return PadButtonState(name, Edge::DOWN); }
bool Input::GetPadButtonUp(std::string_view name) const { return PadButtonState(name, Edge::UP); }

void Input::Complain(const char* what, std::string_view name) const {
  // Returning before the name is recorded means that one asked for while no log is set can still
  // be reported later.
  if (!log_) return;
  const std::string key = std::string(what) + ":" + std::string(name);
  if (!complained_.insert(key).second) return;
  log_->Write(std::string("Input: no ") + what + " named \"" + std::string(name) + "\"");
}

}  // namespace platform
