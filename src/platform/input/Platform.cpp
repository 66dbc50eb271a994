/*
 * Decides which platform the game reports and whether touch controls show, from the build target
 * and the player's choice, both kept in variables shared by the whole process.
 */
#include "platform/input/Platform.h"

#include <optional>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {

namespace {

constexpr RuntimePlatform BuiltFor() {
#if defined(__ANDROID__)
  return RuntimePlatform::ANDROID;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return RuntimePlatform::IPHONE;
#else
  return RuntimePlatform::OTHER;
#endif
}

RuntimePlatform device = BuiltFor();
// The player's choice; none means the device's own (on for phones).
std::optional<bool> touchChoice;

}  // namespace

RuntimePlatform Platform::Current() {
  // An unset choice is not equal to false, so a phone stays a phone until the player turns touch
  // controls off.
  if (device != RuntimePlatform::OTHER && touchChoice == false) return RuntimePlatform::OTHER;
  return device;
}

void Platform::SetCurrent(RuntimePlatform platform) {
  device = platform;
  touchChoice.reset();
}

void Platform::SetTouchControls(bool on) { touchChoice = on; }

bool Platform::TouchControls() { return touchChoice.value_or(device != RuntimePlatform::OTHER); }

}  // namespace platform
