/*
 * Describes and checks a camera's settings and derives its view from them. PixelRect cuts the
 * viewport down to the aspect limits; the pixel sizes, aspect(), halfExtents() and View() all
 * build on it. Those that take no screen size use screenSize().
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/render/Screen.h"

namespace platform {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("depth", &Camera::depth);
  t.Field("clear", &Camera::clear);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Field("cullingMask", &Camera::cullingMask);
  t.Field("viewport", &Camera::viewport);
  t.Field("minAspect", &Camera::minAspect);
  t.Field("maxAspect", &Camera::maxAspect);
}

void Camera::Validate(Validator& validator) const {
  // The negated comparison also faults NaN, which a plain <= 0 test would let through.
  if (!(orthographicSize > 0)) validator.Fault(*this, "orthographicSize", "must be greater than 0");
  if (viewport.Empty() || viewport.x < 0 || viewport.y < 0 || viewport.xMax() > 1 || viewport.yMax() > 1) {
    validator.Fault(*this, "viewport", "must be a non-empty part of [0, 0, 1, 1]");
  }
  if (!(minAspect >= 0)) validator.Fault(*this, "minAspect", "must be 0 (no limit) or more");
  if (!(maxAspect >= 0)) validator.Fault(*this, "maxAspect", "must be 0 (no limit) or more");
  if (minAspect > 0 && maxAspect > 0 && minAspect > maxAspect) {
    validator.Fault(*this, "maxAspect", "must not be below minAspect");
  }
}

SizeI Camera::screenSize() const {
  const Screen* screen = scene().services().Get<Screen>();
  return screen ? screen->size() : Screen::DEFAULT_SIZE;
}

RectF Camera::ViewportPixelRect(SizeI screen) const {
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

RectF Camera::PixelRect(SizeI screen) const {
  RectF r = ViewportPixelRect(screen);
  // An empty or NaN rectangle is returned as it is, so the divisions below have a positive height.
  if (!(r.w > 0) || !(r.h > 0)) return r;
  const float aspectNow = r.w / r.h;
  // Bars are whole pixels, the same on both sides, so the view's edges stay sharp.
  if (maxAspect > 0 && aspectNow > maxAspect) {
    // At 1920x1080 with maxAspect 1.6 the view may be 1728 wide, so each bar is 96. Rounding down
    // can leave the view slightly over the limit, by less than 2 pixels.
    const float bar = std::floor((r.w - r.h * maxAspect) * 0.5f);
    r.x += bar;
    r.w -= 2 * bar;
  } else if (minAspect > 0 && aspectNow < minAspect) {
    // At 1080x1920 with minAspect 0.75 the view keeps 1440 rows, with bars of 240 above and below.
    const float bar = std::floor((r.h - r.w / minAspect) * 0.5f);
    r.y += bar;
    r.h -= 2 * bar;
  }
  return r;
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(PixelRect(screenSize()).w)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(PixelRect(screenSize()).h)); }

float Camera::aspect() const {
  const RectF r = PixelRect(screenSize());
  // A view without height reports 1 rather than dividing by zero.
  return r.h > 0 ? r.w / r.h : 1.0f;
}

Vec2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

CameraView Camera::View(SizeI screen) const {
  return CameraView(transform().position(), transform().rotation(), orthographicSize, PixelRect(screen), screen);
}

// Builds a whole CameraView per call; for many points, one View() kept while the camera stands
// still is cheaper.
Vec3 Camera::ScreenToWorldPoint(Vec3 screenPixels) const { return View(screenSize()).ScreenToWorld(screenPixels); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return View(screenSize()).WorldToScreen(world); }

bool Camera::SeesLayer(int layer) const {
  // Shifting a 32-bit value by a negative amount or by 32 or more is undefined, hence the range
  // check. A mask of 5 shows layers 0 and 2.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
}

}  // namespace platform
