#pragma once

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Geometry.h"

namespace platform {

// One camera's projection for one screen size, worked out once so that conversions in a
// draw pass are a few multiplications. Screen points have their origin at the bottom
// left with y up; device points (what the render device takes) at the top left, y down.
class CameraView {
 public:
  CameraView(Vec3 cameraPosition, float rotationDegrees, float orthographicSize, RectF pixelRect, SizeI screen);

  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec2 WorldToDevice(Vec2 world) const {
    const Vec2 d = world - origin_;
    return {deviceCentre_.x + (d.x * cos_ + d.y * sin_) * pixelsPerUnit_,
            deviceCentre_.y - (-d.x * sin_ + d.y * cos_) * pixelsPerUnit_};
  }

  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The camera's pixel rectangle on the device (top-left origin).
  RectF deviceRect() const { return deviceRect_; }
  // The world area the camera sees, as an axis-aligned box (larger when rotated).
  const Bounds& visibleArea() const { return visible_; }

 private:
  float cameraZ_ = 0;
  Vec2 origin_;
  float cos_ = 1;
  float sin_ = 0;
  float pixelsPerUnit_ = 0;
  Vec2 screenCentre_;
  Vec2 deviceCentre_;
  RectF deviceRect_;
  Bounds visible_;
};

}  // namespace platform
