#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/CameraView.h"
#include "platform/render/Geometry.h"
#include "platform/render/Rect.h"

namespace platform {

// An orthographic camera looking along +z (larger z is further away). Cameras draw in
// increasing depth; each may clear its viewport first. Screen points are pixels with
// the origin at the bottom left, y up; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  // Half the view's height in world units.
  float orthographicSize = 5;
  float depth = 0;
  bool clear = true;
  Color backgroundColor{0.1f, 0.1f, 0.14f, 1};
  // Bit n set: objects on layer n are drawn.
  int32_t cullingMask = -1;
  // Part of the screen, 0..1 from the bottom left.
  Rect viewport{0, 0, 1, 1};
  // Width over height the view may take (0: no limit). Within the range the view keeps
  // its height and widens or narrows with the screen; beyond it the view stops at the
  // limit and bars fill the rest of the viewport.
  float minAspect = 0;
  float maxAspect = 0;

  static void Describe(TypeBuilder<Camera>& t);
  void Validate(Validator& validator) const override;

  // The screen's size (window or headless surface), from the scene's Screen service.
  SizeI screenSize() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // World half-width and half-height of the view.
  Vec2 halfExtents() const;

  Vec3 ScreenToWorldPoint(Vec3 screenPixels) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  bool SeesLayer(int layer) const;
  // The viewport in screen pixels (bottom-left origin), narrowed to the aspect limits.
  RectF PixelRect(SizeI screen) const;
  // The viewport before the aspect limits: the view plus its bars.
  RectF ViewportPixelRect(SizeI screen) const;
  CameraView View(SizeI screen) const;
};

}  // namespace platform
