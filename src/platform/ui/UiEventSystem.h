#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Geometry.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiInputState.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class Button;
class Canvas;
class Input;
class Scene;
class Slider;

// Routes pointers, keys and gamepads to the user interface, one app-wide service.
// Call ProcessInput in the frame's input phase, after the devices or the script fed
// Input and before the scene's frame, so presses run before Update.
//
// Pointers: a button is pressed when a pointer goes down on it and lifts on it again
// (pressOnDown buttons fire on the way down). Focus: arrows, the d-pad and the left
// stick move it to the nearest navigable button that way, Tab (Shift+Tab) in hierarchy
// order; Enter, Space or the gamepad's A press it. The first of these keys only shows
// the focus. Escape or the gamepad's Start press the front-most back button. A button
// is pressed at most once per frame, however many inputs hit it.
class UiEventSystem {
 public:
  void ProcessInput(Scene& scene, Input& input, Vec2 windowSize);
  void ProcessInput(Scene& scene, const UiInputState& input, Vec2 windowSize);
  // The frame's UI input from the Input service; keeps the stick's last direction.
  UiInputState ReadInput(const Input& input);

  // The script's `click NAME`: presses the first active, interactable button of an
  // object with that name. False, with a log line, when there is none.
  bool ClickByName(Scene& scene, std::string_view objectName);

  Button* focused() const { return focused_.Get(); }
  bool focusVisible() const { return focusVisible_ && focused_; }
  void SetFocus(Button* button, bool visible = true);

  // Whether a window point lies on a control that takes the pointer (last layout).
  bool IsOverUi(Vec2 windowPoint) const;

  // Interface sounds (names in the audio service's bank): when the keyboard or gamepad
  // focus moves, and when a button is pressed. On-screen play controls (pressOnDown)
  // stay quiet; the hero's own sounds answer them. Empty names play nothing.
  void SetSounds(std::string focusSound, std::string pressSound);

 private:
  struct Candidate {
    Button* button;
    RectF pixels;
  };
  struct Hit {
    Button* button = nullptr;
    Slider* slider = nullptr;
    const UiElement* element = nullptr;
  };
  struct Capture {
    int64_t pointer = 0;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<Canvas> canvas;
    bool fired = false;
  };

  Hit HitTest(const std::vector<UiElement>& elements, Vec2 windowPoint) const;
  void HandlePointers(const std::vector<UiElement>& elements, const UiInputState& input);
  void HandleNavigation(const std::vector<Candidate>& navigable, const UiInputState& input);
  void KeepFocusValid(const std::vector<Candidate>& navigable);
  void ShowLooks(const std::vector<UiElement>& elements, const std::vector<Candidate>& buttons,
                 const UiInputState& input);
  void Queue(Button* button);
  void PressQueued();
  void PlaySounds(Scene& scene);

  Ref<Button> focused_;
  bool focusEverSet_ = false;
  bool focusVisible_ = false;
  std::vector<Capture> captures_;
  std::vector<Ref<Button>> queued_;
  std::vector<Ref<Button>> styled_;
  std::vector<RectF> raycastRects_;
  int stickX_ = 0;
  int stickY_ = 0;
  bool mouseSeen_ = false;
  std::string focusSound_;
  std::string pressSound_;
  bool focusMoved_ = false;
  bool pressed_ = false;
  // A key or pad button pressed a button this frame.
  bool keyPressed_ = false;
};

}  // namespace platform
