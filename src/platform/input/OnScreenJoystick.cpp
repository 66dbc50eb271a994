/*
 * Works out a horizontal axis, a knob offset and a pressed flag from a held touch or a scripted
 * value. The readers and Update go through Refresh, which rebuilds all three results from the
 * Input service. What carries over from one call to the next is which finger owns the stick;
 * Release clears that along with the results.
 */
#include "platform/input/OnScreenJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace platform {

void OnScreenJoystick::Describe(TypeBuilder<OnScreenJoystick>& t) {
  t.Field("deadZone", &OnScreenJoystick::deadZone);
  t.Field("radius", &OnScreenJoystick::radius);
  t.Private("value", &OnScreenJoystick::value_);
  t.Private("pressed", &OnScreenJoystick::pressed_);
  t.Private("knobOffset", &OnScreenJoystick::knob_);
}

float OnScreenJoystick::Horizontal() {
  Refresh();
  return value_;
}

Vec2 OnScreenJoystick::knobOffset() {
  Refresh();
  return knob_;
}

bool OnScreenJoystick::pressed() {
  Refresh();
  return pressed_;
}

Vec2 OnScreenJoystick::Center() const { return baseCenter ? baseCenter() : transform().position().xy(); }

// With a zone of 0.2, x = 0.6 gives (0.6 − 0.2) / 0.8 = 0.5, and x = −1.5 is capped to 1 and gives
// −1. The 0.95 limit keeps the divisor from reaching 0.
float OnScreenJoystick::ApplyDeadZone(float x) const {
  const float zone = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.95f) : DEFAULT_DEAD_ZONE;
  const float magnitude = std::min(1.0f, std::fabs(x));
  if (magnitude <= zone) return 0;
  return std::copysign((magnitude - zone) / (1 - zone), x);
}

void OnScreenJoystick::Release() {
  hasFinger_ = false;
  knob_ = {};
  value_ = 0;
  pressed_ = false;
}

// Runs on every read, so the value is this frame's whichever behaviour asks first.
void OnScreenJoystick::Refresh() {
  const Input* input = isActiveAndEnabled() ? Input::Of(scene()) : nullptr;
  const bool usable = input && std::isfinite(radius) && radius > 0;
  if (!usable) {
    Release();
    return;
  }
  if (const auto scripted = input->joystickOverride()) {
    // Once the override ends, a finger that is still down has to lift and touch again to take the
    // stick.
    hasFinger_ = false;
    value_ = *scripted;
    knob_ = {value_ * radius, 0};
    pressed_ = value_ != 0;
    return;
  }

  const Vec2 center = Center();
  const Pointer* finger = hasFinger_ ? input->FindPointer(finger_) : nullptr;
  if (!finger || !finger->held) {
    Release();
    finger = nullptr;
    // A fresh touch inside the base takes the stick; a finger already down elsewhere
    // (on the jump button, say) that wanders in does not.
    for (const Pointer& p : input->pointers()) {
      if (!p.held || !p.downThisFrame) continue;
      if ((input->ToCanvas(p.position) - center).Length() <= radius) {
        finger = &p;
        hasFinger_ = true;
        finger_ = p.id;
        break;
      }
    }
    if (!finger) return;
  }

  const Vec2 offset = input->ToCanvas(finger->position) - center;
  const float length = offset.Length();
  if (!std::isfinite(length)) {
    Release();
    return;
  }
  // The value uses the unshortened offset: at radius 150 an offset of (150, 200) puts the knob at
  // (90, 120), yet x / radius is already 1.
  knob_ = length > radius ? offset * (radius / length) : offset;
  value_ = ApplyDeadZone(offset.x / radius);
  pressed_ = true;
}

}  // namespace platform
