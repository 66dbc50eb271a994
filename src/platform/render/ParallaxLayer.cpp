#include "platform/render/ParallaxLayer.h"

#include <cmath>
#include <limits>

#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "platform/render/CameraView.h"
#include "platform/render/Quad.h"
#include "platform/render/RenderDevice.h"

namespace platform {

namespace {

// Wide enough that every camera finds the layer in its view, small enough that float
// arithmetic on it stays exact to far beyond any level's width.
constexpr float ENDLESS = 1.0e6f;

}  // namespace

void ParallaxLayer::Describe(TypeBuilder<ParallaxLayer>& t) {
  t.Field("sprite", &ParallaxLayer::sprite);
  t.Field("color", &ParallaxLayer::color);
  t.Field("sortingOrder", &ParallaxLayer::sortingOrder);
  t.Field("cameraShare", &ParallaxLayer::cameraShare);
  t.Field("period", &ParallaxLayer::period);
  t.Field("fillBelow", &ParallaxLayer::fillBelow);
  // Where the layer is drawn this frame, for readers of game state.
  t.ReadOnly<Vec2>("origin", [](const ParallaxLayer& layer) { return layer.origin(); });
}

void ParallaxLayer::Validate(Validator& validator) const {
  if (!sprite) validator.Fault(*this, "sprite", "is required");
  if (!(period >= 0)) validator.Fault(*this, "period", "must be 0 or more");
  const Vec3 scale = transform().localScale();
  if (!(scale.x > 0) || !(scale.y > 0)) validator.Fault(*this, "scale", "must be positive on both axes");
}

Vec2 ParallaxLayer::size() const {
  if (!sprite) return {};
  const Vec3 scale = transform().localScale();
  return {sprite->worldSize.x * scale.x, sprite->worldSize.y * scale.y};
}

float ParallaxLayer::repeatDistance() const {
  const float width = size().x;
  return period > 0 ? period : width;
}

Vec2 ParallaxLayer::origin() const {
  const Transform& tf = transform();
  const Vec3 local = tf.localPosition();
  const Transform* camera = tf.parent();
  const Vec3 followed = camera ? camera->position() : Vec3{};
  return {cameraShare.x * followed.x + local.x, cameraShare.y * followed.y + local.y};
}

Bounds ParallaxLayer::bounds() const {
  const Vec2 at = origin();
  const Vec2 extent = size();
  const float bottom = at.y - (sprite ? sprite->pivot.y : 0) * extent.y;
  const float top = bottom + extent.y;
  const float low = fillBelow.a > 0 ? -ENDLESS : bottom;
  Bounds box = Bounds::MinMax({-ENDLESS, low, 0}, {ENDLESS, top, 0});
  box.center.z = transform().position().z;
  return box;
}

void ParallaxLayer::Draw(const DrawContext& context) const {
  if (!sprite || !(color.a > 0)) return;
  const Vec2 extent = size();
  const float step = repeatDistance();
  if (!(extent.x > 0) || !(extent.y > 0) || !(step > 0)) return;
  const Vec2 at = origin();
  const float left0 = at.x - sprite->pivot.x * extent.x;
  const float bottom = at.y - sprite->pivot.y * extent.y;
  const float top = bottom + extent.y;
  const Bounds& seen = context.view.visibleArea();
  const float viewLeft = seen.min().x;
  const float viewRight = seen.max().x;

  // The first copy whose right edge reaches into the view, then copies until the view's
  // right edge. Corners come from the index, never from adding steps, so neighbours
  // share exact edges and no seam opens between them.
  const double first = std::floor((static_cast<double>(viewLeft) - left0 - extent.x) / step) + 1;
  for (double i = first;; i += 1) {
    const float left = static_cast<float>(left0 + i * step);
    if (left > viewRight) break;
    const float right = static_cast<float>(left0 + i * step + extent.x);
    Quad quad;
    quad.corners = {context.view.WorldToDevice({left, top}), context.view.WorldToDevice({right, top}),
                    context.view.WorldToDevice({right, bottom}), context.view.WorldToDevice({left, bottom})};
    context.device.DrawSprite(*sprite, quad, color);
  }

  if (fillBelow.a > 0 && seen.min().y < bottom) {
    const Vec2 a = context.view.WorldToDevice({viewLeft, bottom});
    const Vec2 b = context.view.WorldToDevice({viewRight, seen.min().y});
    context.device.FillRect({a.x, a.y, b.x - a.x, b.y - a.y}, fillBelow);
  }
}

}  // namespace platform
