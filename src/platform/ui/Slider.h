#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnumMembers.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasRect.h"

namespace platform {

class UiRect;

enum class SliderDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

template <>
struct EnumMembers<SliderDirection> {
  static constexpr SliderDirection VALUES[] = {SliderDirection::LEFT_TO_RIGHT, SliderDirection::RIGHT_TO_LEFT,
                                               SliderDirection::BOTTOM_TO_TOP, SliderDirection::TOP_TO_BOTTOM};
};

// A bar from minValue to maxValue (health, loading). The fill's anchors span from the
// start to the value and the handle's anchors sit on the value, along the direction;
// the other axis keeps the anchors the content gave. With interactable the pointer
// drags the value.
class Slider : public Component {
 public:
  static void Describe(TypeBuilder<Slider>& t);

  float minValue = 0;
  float maxValue = 1;
  Ref<UiRect> fillRect;
  Ref<UiRect> handleRect;
  SliderDirection direction = SliderDirection::LEFT_TO_RIGHT;
  bool interactable = false;

  // Always within the range; values outside it (health below 0) are clamped.
  float value() const;
  void SetValue(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  // Sets the value at a canvas point over the slider's rectangle.
  void SetValueAt(Vec2 canvasPoint, const CanvasRect& rect);

  void ApplyLayout() const;
  void Validate(Validator& validator) const override;

 private:
  float Low() const;
  float High() const;
  bool Vertical() const;
  bool Reversed() const;

  float value_ = 0;
};

}  // namespace platform
