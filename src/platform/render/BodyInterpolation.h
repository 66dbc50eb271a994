#pragma once

#include "platform/render/DrawInterpolation.h"

namespace platform {

// Draws an object at its nearest body's pose interpolated between the last two physics
// steps (the body on the object or on an ancestor), so children ride along smoothly.
class BodyInterpolation final : public DrawInterpolation {
 public:
  DrawShift ShiftOf(const GameObject& object, float alpha) const override;
  // Whether any body on the object or an ancestor is not static (enabled or not, so
  // turning one on needs no notice; a body's type change notes one).
  bool MayShift(const GameObject& object) const override;
  bool MayShiftBelow(const GameObject& object, bool parentMayShift) const override;
};

}  // namespace platform
