#pragma once

#include "platform/core/Math.h"

namespace platform {

// Critically damped approach of current towards target over roughly smoothTime
// seconds; velocity is carried by the caller between calls. Never overshoots, and a
// zero step leaves the value where it is.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace platform
