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
};

}  // namespace platform
