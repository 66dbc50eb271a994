#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/ButtonEdges.h"
#include "platform/input/InputBindings.h"
#include "platform/input/Pointer.h"

namespace platform {

class Log;
class Scene;

// This frame's input: keys, gamepads, pointers and the scripted joystick value. One per
// app, registered as a service. Devices (SdlInputSource) and scripts (ScriptPlayer)
// feed the same state; behaviours read it. The app calls BeginFrame before feeding a
// frame's events, so everything that went down or up stays visible for the whole frame,
// physics steps included.
class Input {
 public:
  // The mouse's left button as a pointer id; fingers use SDL's finger ids.
  static constexpr int64_t MOUSE_POINTER = INT64_MIN;
  // The gamepad that scripts press.
  static constexpr int SCRIPT_PAD = -1;
  static constexpr int PAD_AXIS_COUNT = 6;
  static constexpr float DEFAULT_STICK_DEAD_ZONE = 0.2f;

  explicit Input(InputBindings bindings = InputBindings::Defaults());

  static Input* Of(const Scene& scene);

  void BeginFrame();
  // Number of BeginFrame calls so far.
  int64_t frame() const { return frame_; }

  // --- Feeding (devices, scripts, tests) ---
  void SetKey(int32_t key, bool down);
  void SetPadButton(int pad, int button, bool down);
  // Stick and trigger values from −1 to 1 (SDL's axis order).
  void SetPadAxis(int pad, int axis, float value);
  // A gamepad unplugged: whatever it held is released.
  void RemovePad(int pad);
  void PointerDown(int64_t id, Vec2 windowPosition);
  void PointerMove(int64_t id, Vec2 windowPosition);
  void PointerUp(int64_t id, Vec2 windowPosition);
  void SetMousePosition(Vec2 windowPosition) { mousePosition_ = windowPosition; }
  // Losing focus releases everything: the window never hears the key-ups that follow.
  void SetFocused(bool focused);
  void ReleaseAll();
  // The scripted on-screen joystick value; it replaces the finger until cleared.
  void SetJoystickOverride(float value);
  void ClearJoystickOverride() { joystickOverride_.reset(); }

  // --- Reading ---
  // Unknown names read 0 / false and say so once in the log.
  float GetAxis(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // SDL key names, case-insensitive: "Q", "Escape", "Return".
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  // SDL gamepad button names, case-insensitive: "a", "start", "dpleft"; any pad.
  bool GetPadButton(std::string_view name) const;
  bool GetPadButtonDown(std::string_view name) const;
  bool GetPadButtonUp(std::string_view name) const;
  // The left stick's x (or y with axis 1) after the dead zone, strongest pad wins.
  float PadAxis(int axis) const;

  const std::vector<Pointer>& pointers() const { return pointers_; }
  const Pointer* FindPointer(int64_t id) const;
  Vec2 mousePosition() const { return mousePosition_; }

  bool focusLost() const { return focusLost_; }
  bool focusLostThisFrame() const { return focusLostThisFrame_; }
  std::optional<float> joystickOverride() const { return joystickOverride_; }

  float stickDeadZone() const { return stickDeadZone_; }
  void SetStickDeadZone(float deadZone);

  // Window coordinates to canvas coordinates; the UI canvas installs it. Identity until then.
  void SetCanvasMapping(std::function<Vec2(Vec2)> toCanvas) { toCanvas_ = std::move(toCanvas); }
  Vec2 ToCanvas(Vec2 windowPosition) const { return toCanvas_ ? toCanvas_(windowPosition) : windowPosition; }

  void SetLog(Log* log) { log_ = log; }
  const InputBindings& bindings() const { return bindings_; }
  // New key and button bindings (the player rebinding a key) take effect at once.
  void SetBindings(InputBindings bindings);

  // While capturing (the settings panel waits for a key or pad button to bind), the
  // user interface ignores the keyboard and the pad's A and Start, so the one chosen
  // neither presses nor moves anything.
  void SetKeyCapture(bool capturing) { keyCapture_ = capturing; }
  bool keyCapture() const { return keyCapture_; }
  // The first key that went down this frame.
  std::optional<int32_t> keyWentDown() const { return keyWentDown_; }
  // The first gamepad button (any pad) that went down this frame, for choosing one.
  std::optional<int> padWentDown() const { return padWentDown_; }
  // The user interface pressed a button with this frame's keys or pad buttons: for the
  // rest of the frame nothing else sees them go down (Space on Resume does not also
  // jump). What is held stays held.
  void TakePresses() { pressesTaken_ = true; }

 private:
  enum class Edge { HELD, DOWN, UP };
  bool ButtonState(std::string_view name, Edge edge) const;
  bool KeyState(std::string_view name, Edge edge) const;
  bool PadButtonState(std::string_view name, Edge edge) const;
  static bool Read(const ButtonEdges& edges, int64_t id, Edge edge);
  std::optional<int32_t> ResolveKey(std::string_view name) const;
  std::optional<int> ResolvePadButton(std::string_view name) const;
  // Newest press among the held keys and pad buttons; 0 when none is held.
  uint64_t NewestHeld(const std::vector<int32_t>& keys, const std::vector<int>& padButtons) const;
  void RefreshButtons();
  void Complain(const char* what, std::string_view name) const;

  InputBindings bindings_;
  ButtonEdges keys_;
  ButtonEdges padButtons_;  // any pad
  ButtonEdges buttons_;     // named buttons, by binding index
  std::map<int, uint32_t> padHeld_;
  std::map<int, std::array<float, PAD_AXIS_COUNT>> padAxes_;
  std::vector<Pointer> pointers_;
  Vec2 mousePosition_;
  bool focusLost_ = false;
  bool focusLostThisFrame_ = false;
  std::optional<float> joystickOverride_;
  float stickDeadZone_ = DEFAULT_STICK_DEAD_ZONE;
  std::function<Vec2(Vec2)> toCanvas_;
  int64_t frame_ = 0;
  bool keyCapture_ = false;
  std::optional<int32_t> keyWentDown_;
  std::optional<int> padWentDown_;
  bool pressesTaken_ = false;
  // Orders key and pad presses together, for the last-pressed direction.
  uint64_t presses_ = 0;
  Log* log_ = nullptr;
  // Name lookups run every physics step; SDL's named keys are a linear search.
  mutable std::unordered_map<std::string, std::optional<int32_t>> keyCache_;
  mutable std::unordered_map<std::string, std::optional<int>> padCache_;
  mutable std::unordered_set<std::string> complained_;
};

}  // namespace platform
