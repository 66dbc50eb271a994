#pragma once

#include "platform/render/DrawInterpolation.h"

namespace platform {

// Draws an object at its nearest body's pose interpolated between the last two physics
// steps (the body on the object or on an ancestor), so children ride along smoothly.
class BodyInterpolation final : public DrawInterpolation {
 public:
  DrawShift ShiftOf(const GameObject& object, float alpha) const override;
};

}  // namespace platform
