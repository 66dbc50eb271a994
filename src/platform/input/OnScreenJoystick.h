#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Input;

// The on-screen joystick of the phone controls. A finger that goes down inside the
// base (a circle of `radius` canvas units around the centre) takes the stick and keeps
// it until it lifts, even when it slides off the base; other fingers are ignored
// meanwhile. A scripted value (`joystick X`) replaces the finger while set.
//
// Coordinates: pointer positions come from the Input service in window coordinates and
// go through Input::ToCanvas, which the UI canvas installs. The centre is this object's
// world position (x, y), unless the UI sets `baseCenter` to give it in canvas units
// itself. Drawing is the UI's: knobOffset() is where the knob sits relative to the
// centre, pressed() whether the stick is held.
class OnScreenJoystick : public Behaviour {
 public:
  static constexpr float DEFAULT_DEAD_ZONE = 0.2f;
  static constexpr float DEFAULT_RADIUS = 150.0f;

  // Fraction of the radius around the centre that reads 0.
  float deadZone = DEFAULT_DEAD_ZONE;
  float radius = DEFAULT_RADIUS;
  std::function<Vec2()> baseCenter;

  static void Describe(TypeBuilder<OnScreenJoystick>& t);

  // −1 (left) to 1 (right); 0 at rest or inside the dead zone. Only the horizontal
  // distance counts, so a finger drifting up or down never slows the hero. Past the
  // dead zone the value grows from 0, reaching ±1 at the radius and staying there.
  float Horizontal();
  // The knob's offset from the centre in canvas units, never longer than the radius.
  Vec2 knobOffset();
  bool pressed();

  void Update() override { Refresh(); }
  void OnDisable() override { Release(); }

 private:
  void Refresh();
  void Release();
  Vec2 Center() const;
  float ApplyDeadZone(float x) const;

  bool hasFinger_ = false;
  int64_t finger_ = 0;
  Vec2 knob_;
  float value_ = 0;
  bool pressed_ = false;
};

}  // namespace platform
