#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// Makes a light waver: the opacity of the sprite renderer on its object and the object's
// scale follow a smooth wobble made of three sines at unrelated rates, so it never
// visibly repeats. Each object starts at its own point of the wobble (from where it
// stands), so a row of torches never flickers in step. Pure scenery: it reads only the
// scaled clock, so a paused game holds its flames still.
class Flicker : public platform::Behaviour {
 public:
  // Wobbles per second, roughly.
  float rate = 6;
  // Share of the opacity lost at the dimmest point (0..1).
  float opacityDepth = 0.3f;
  // Share of the scale gained and lost either way.
  float scaleDepth = 0.05f;

  static void Describe(platform::TypeBuilder<Flicker>& t);
  void Validate(platform::Validator& validator) const override;

  void Awake() override;
  void Update() override;

  // The wobble, 0..1, at the given phase (rate x seconds + the object's offset).
  static float Wobble(double phase);

 private:
  float baseOpacity = 1;
  platform::Vec3 baseScale{1, 1, 1};
  float offset = 0;
};

}  // namespace game
