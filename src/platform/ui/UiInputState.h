#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Pointer.h"

namespace platform {

// One frame of what the user interface listens to. Positions are window pixels
// (top-left origin, y down); the flags mean "went down this frame".
struct UiInputState {
  std::vector<Pointer> pointers;
  // Where the mouse hovers, when there is one.
  std::optional<Vec2> hoverPosition;
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool tabForward = false;
  bool tabBackward = false;
  bool submit = false;
  bool back = false;
};

}  // namespace platform
