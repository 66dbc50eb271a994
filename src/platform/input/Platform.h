#pragma once

namespace platform {

enum class RuntimePlatform { ANDROID, IPHONE, OTHER };

// Which kind of device the game runs on. Desktop builds answer OTHER unless the app
// asks for the phone behaviour (--touch); phone builds answer their own platform.
class Platform {
 public:
  static RuntimePlatform Current();
  static void SetCurrent(RuntimePlatform platform);
  static bool IsPhone() { return Current() != RuntimePlatform::OTHER; }
  // The touch controls setting: on plays as a phone (the on-screen joystick and
  // buttons), off as a desktop (keys and gamepad), whatever the device.
  static void SetTouchControls(bool on);
};

}  // namespace platform
