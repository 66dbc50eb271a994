#pragma once

namespace platform {

enum class RuntimePlatform { ANDROID, IPHONE, OTHER };

// Which kind of device the game runs on, and whether the on-screen play controls show.
// Desktop builds answer OTHER unless the app asks for the phone behaviour (--touch, a
// phone's browser); phone builds answer their own platform.
class Platform {
 public:
  // The runtime platform query: a phone reads the on-screen joystick, anything else the
  // keys and gamepads.
  static RuntimePlatform Current();
  // The device the app runs on; the player's touch controls choice starts from its own.
  static void SetCurrent(RuntimePlatform platform);
  static bool IsPhone() { return Current() != RuntimePlatform::OTHER; }
  // The touch controls setting. On a phone, off plays it as a desktop (keys and gamepad).
  // On a desktop, on shows the on-screen joystick and buttons beside the keys and
  // gamepads, which keep working: the platform stays a desktop.
  static void SetTouchControls(bool on);
  // Whether the on-screen joystick and play buttons are laid out, drawn and pressable.
  static bool TouchControls();
};

}  // namespace platform
