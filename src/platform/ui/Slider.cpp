/*
 * Keeps a number within a range and converts it to and from a 0 to 1 fraction. A pointer position
 * becomes a fraction in SetValueAt and is stored through SetValue; ApplyLayout goes the other way,
 * from the stored value to the anchors of the fill and handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Validator.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Slider::Describe(TypeBuilder<Slider>& t) {
  t.Field("minValue", &Slider::minValue);
  t.Field("maxValue", &Slider::maxValue);
  // Setting the property clamps against the range as it stands at that moment, so the range has to
  // be set first.
  t.Property<float>(
      "value", [](const Slider& s) { return s.value(); }, [](Slider& s, const float& v) { s.SetValue(v); });
  t.OptionalField("fillRect", &Slider::fillRect);
  t.OptionalField("handleRect", &Slider::handleRect);
  t.Field("direction", &Slider::direction);
  t.Field("interactable", &Slider::interactable);
}

// A range given backwards still clamps sanely (std::clamp needs low <= high).
float Slider::Low() const { return std::min(minValue, maxValue); }
float Slider::High() const { return std::max(minValue, maxValue); }

// Clamped again on reading, because the range fields are public and may have changed since
// SetValue.
float Slider::value() const { return std::clamp(value_, Low(), High()); }

void Slider::SetValue(float v) {
  if (std::isnan(v)) v = Low();
  value_ = std::clamp(v, Low(), High());
}

float Slider::normalizedValue() const {
  const float span = High() - Low();
  // An empty range would divide by zero; the negated test also catches NaN.
  if (!(span > 0)) return 0;
  return (value() - Low()) / span;
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) t = 0;
  t = std::clamp(t, 0.0f, 1.0f);
  SetValue(Low() + (High() - Low()) * t);
}

bool Slider::Vertical() const {
  return direction == SliderDirection::BOTTOM_TO_TOP || direction == SliderDirection::TOP_TO_BOTTOM;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RIGHT_TO_LEFT || direction == SliderDirection::TOP_TO_BOTTOM;
}

void Slider::SetValueAt(Vec2 p, const CanvasRect& rect) {
  const float length = Vertical() ? rect.h : rect.w;
  if (!(length > 0)) return;
  float t = Vertical() ? (p.y - rect.y) / length : (p.x - rect.x) / length;
  // With x 100 and width 200, a point at 150 gives 0.25, or 0.75 when reversed.
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::ApplyLayout() const {
  // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
  const float t = normalizedValue();
  const int axis = Vertical() ? 1 : 0;
  auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (UiRect* fill = fillRect.Get()) {
    set(fill->anchorMin, Reversed() ? 1 - t : 0);
    set(fill->anchorMax, Reversed() ? 1 : t);
  }
  if (UiRect* handle = handleRect.Get()) {
    const float at = Reversed() ? 1 - t : t;
    set(handle->anchorMin, at);
    set(handle->anchorMax, at);
  }
}

void Slider::Validate(Validator& validator) const {
  if (!(minValue < maxValue)) validator.Fault(*this, "maxValue", "must be above minValue");
  const int d = static_cast<int>(direction);
  if (d < 0 || d > static_cast<int>(SliderDirection::TOP_TO_BOTTOM)) {
    validator.Fault(*this, "direction", "must be 0 to 3 (left to right, right to left, bottom to top, top to bottom)");
  }
}

}  // namespace platform
