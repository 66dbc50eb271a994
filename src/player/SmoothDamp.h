#pragma once

#include "platform/core/Math.h"

namespace game {

// One step of a critically damped approach of current towards target, using the
// polynomial stand-in for the exponential. `velocity` is carried by the caller between
// calls. The speed is not limited; a step that would pass the target stops on it.
//
// Unlike the camera's engine helper, the offset is taken back off the current value
// (current - (current - target)) rather than starting from the target, so a component
// already at its target passes through bit for bit (the hero's vertical speed).
platform::Vec3 SmoothDamp(platform::Vec3 current, platform::Vec3 target, platform::Vec3& velocity, float smoothTime,
                          float deltaTime);

}  // namespace game
