#pragma once

#include "platform/core/Math.h"

namespace platform {

// One step of a critically damped approach of current towards target, with the
// polynomial stand-in for the exponential. `velocity` is carried by the caller between
// calls. The speed is not limited; a step that would pass the target stops on it, and
// a zero step leaves the value where it is.
//
// The offset is taken back off the current value (current - (current - target)) rather
// than starting from the target, so a component already at its target passes through
// bit for bit (the hero's vertical speed relies on it).
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace platform
