/*
 * Moves a value towards its target like a damped spring, the float version running the vector one
 * on the x axis.
 */
#include "platform/core/SmoothDamp.h"

#include <algorithm>

namespace platform {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 offset = current - target;
  const Vec3 reached = current - offset;
  const Vec3 motion = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - motion * omega) * k;
  Vec3 result = reached + (offset + motion) * k;
  // Positive when the result lies beyond the target: going from 0 to 10, a result of 11 gives 10 *
  // 1, so it stops on 10 with no speed.
  if (Vec3::Dot(target - current, result - target) > 0) {
    result = target;
    velocity = {};
  }
  return result;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  Vec3 carried{velocity, 0, 0};
  const float result = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, carried, smoothTime, deltaTime).x;
  velocity = carried.x;
  return result;
}

}  // namespace platform
