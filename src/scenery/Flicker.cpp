/*
 * Modulates a sprite's opacity and its object's scale from one wobble value per frame. Awake
 * records the starting opacity and scale, and Update computes from those records instead of the
 * current values, so changes never pile up. Awake must therefore run first.
 */
#include "scenery/Flicker.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void Flicker::Describe(platform::TypeBuilder<Flicker>& t) {
  t.Field("rate", &Flicker::rate);
  t.Field("opacityDepth", &Flicker::opacityDepth);
  t.Field("scaleDepth", &Flicker::scaleDepth);
  t.Private("baseOpacity", &Flicker::baseOpacity);
  t.Private("baseScale", &Flicker::baseScale);
  t.Private("offset", &Flicker::offset);
}

void Flicker::Validate(platform::Validator& validator) const {
  // Negated ranges also catch NaN, which fails every comparison.
  if (!(rate >= 0)) validator.Fault(*this, "rate", "must be 0 or more");
  if (!(opacityDepth >= 0 && opacityDepth <= 1)) validator.Fault(*this, "opacityDepth", "must be within 0..1");
  if (!(scaleDepth >= 0 && scaleDepth < 1)) validator.Fault(*this, "scaleDepth", "must be 0 or more and below 1");
}

float Flicker::Wobble(double phase) {
  const double sum =
      std::sin(phase * 6.2832) + 0.6 * std::sin(phase * 13.917 + 1.3) + 0.35 * std::sin(phase * 27.61 + 4.1);
  // The amplitudes add up to 1 + 0.6 + 0.35 = 1.95, so the result stays within 0..1.
  return static_cast<float>(0.5 + 0.5 * sum / 1.95);
}

void Flicker::Awake() {
  if (const auto* renderer = gameObject().GetComponent<platform::SpriteRenderer>()) baseOpacity = renderer->color.a;
  baseScale = transform().localScale();
  // A hash of where it stands: neighbours a few units apart get unrelated phases.
  const platform::Vec3 at = transform().position();
  const double hash = std::sin(at.x * 12.9898 + at.y * 78.233) * 43758.5453;
  offset = static_cast<float>((hash - std::floor(hash)) * 100.0);
}

void Flicker::Update() {
  const float w = Wobble(time().time * rate + offset);
  if (auto* renderer = gameObject().GetComponent<platform::SpriteRenderer>()) {
    renderer->color.a = baseOpacity * (1 - opacityDepth * w);
  }
  // With scaleDepth 0.05, w = 0 gives 1.05 and w = 1 gives 0.95, so the sprite is smallest when it
  // is dimmest.
  const float grow = 1 + scaleDepth * (1 - 2 * w);
  transform().SetLocalScale({baseScale.x * grow, baseScale.y * grow, baseScale.z});
}

}  // namespace game
