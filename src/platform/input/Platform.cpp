/*
 * Keeps the platform the game acts as in one process-wide variable, which starts as the build's
 * own platform and can be changed at run time.
 */
#include "platform/input/Platform.h"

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

RuntimePlatform current = BuiltFor();

}  // namespace

RuntimePlatform Platform::Current() { return current; }

void Platform::SetCurrent(RuntimePlatform platform) { current = platform; }

void Platform::SetTouchControls(bool on) {
  const RuntimePlatform device = BuiltFor();
  if (on) {
    // A phone build goes back to its own platform here, even after SetCurrent chose another.
    current = device == RuntimePlatform::OTHER ? RuntimePlatform::ANDROID : device;
  } else {
    current = RuntimePlatform::OTHER;
  }
}

}  // namespace platform
