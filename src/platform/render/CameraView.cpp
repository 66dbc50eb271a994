/*
 * Converts between screen, world and device positions for one camera. The constructor stores the
 * camera's centre, rotation and scale and the conversions only read them, so a view is a snapshot
 * that does not follow the camera.
 */
#include "platform/render/CameraView.h"

#include <cmath>

namespace platform {

// With 1080 pixels of height and orthographicSize 5 the scale is 1080 / 10 = 108 pixels per unit.
// deviceCentre_ reads screenCentre_, so screenCentre_ must stay declared before it.
CameraView::CameraView(Vec3 cameraPosition, float rotationDegrees, float orthographicSize, RectF pixelRect,
                       SizeI screen)
    : cameraZ_(cameraPosition.z),
      origin_(cameraPosition.xy()),
      cos_(std::cos(rotationDegrees * DEG_TO_RAD)),
      sin_(std::sin(rotationDegrees * DEG_TO_RAD)),
      screenCentre_{pixelRect.x + pixelRect.w * 0.5f, pixelRect.y + pixelRect.h * 0.5f},
      deviceCentre_{screenCentre_.x, static_cast<float>(screen.height) - screenCentre_.y},
      deviceRect_{pixelRect.x, static_cast<float>(screen.height) - pixelRect.Bottom(), pixelRect.w, pixelRect.h} {
  // A degenerate camera maps everything onto its centre rather than dividing by zero.
  if (orthographicSize > 0 && pixelRect.h > 0) pixelsPerUnit_ = pixelRect.h / (2 * orthographicSize);
  // Has to come after the scale is set, since ScreenToWorld reads it. All four corners are needed
  // because a rotated view can have its extremes at any of them.
  BoundsBuilder area;
  for (Vec2 corner : {Vec2{pixelRect.x, pixelRect.y}, Vec2{pixelRect.Right(), pixelRect.y},
                      Vec2{pixelRect.Right(), pixelRect.Bottom()}, Vec2{pixelRect.x, pixelRect.Bottom()}}) {
    area.Add(ScreenToWorld({corner.x, corner.y, 0}));
  }
  visible_ = area.Get();
}

Vec3 CameraView::ScreenToWorld(Vec3 screen) const {
  if (pixelsPerUnit_ <= 0) return {origin_.x, origin_.y, cameraZ_ + screen.z};
  const float lx = (screen.x - screenCentre_.x) / pixelsPerUnit_;
  const float ly = (screen.y - screenCentre_.y) / pixelsPerUnit_;
  return {origin_.x + lx * cos_ - ly * sin_, origin_.y + lx * sin_ + ly * cos_, cameraZ_ + screen.z};
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
  const Vec2 d = world.xy() - origin_;
  // Rotates by the opposite angle, undoing the rotation in ScreenToWorld.
  const float lx = d.x * cos_ + d.y * sin_;
  const float ly = -d.x * sin_ + d.y * cos_;
  return {screenCentre_.x + lx * pixelsPerUnit_, screenCentre_.y + ly * pixelsPerUnit_, world.z - cameraZ_};
}

}  // namespace platform
