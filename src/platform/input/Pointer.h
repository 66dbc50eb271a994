#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// A mouse button or a finger on the screen, in window coordinates (as SDL reports
// mouse positions, y down). Kept until the frame after it lifts, so a tap shorter than
// a frame still shows as down and up in one frame.
struct Pointer {
  int64_t id = 0;
  Vec2 position;
  bool held = false;
  bool downThisFrame = false;
  bool upThisFrame = false;
};

}  // namespace platform
