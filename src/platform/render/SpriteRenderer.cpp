#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderDevice.h"

namespace platform {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
  // The colour carries it too; dumps name it for readers of game state.
  t.ReadOnly<float>("opacity", [](const SpriteRenderer& r) { return r.opacity(); });
}

const std::array<Vec3, 4>& SpriteRenderer::WorldCorners() const {
  const Transform& tf = transform();
  const uint64_t version = tf.version();
  if (cache_.valid && cache_.version == version && cache_.sprite == sprite && cache_.flipX == flipX &&
      cache_.flipY == flipY) {
    return cache_.corners;
  }
  const float left = -sprite->pivot.x * sprite->worldSize.x;
  const float bottom = -sprite->pivot.y * sprite->worldSize.y;
  const float right = left + sprite->worldSize.x;
  const float top = bottom + sprite->worldSize.y;
  // Flipping mirrors about the pivot, so a turned figure keeps its feet where they were.
  const float l = flipX ? -left : left;
  const float r = flipX ? -right : right;
  const float t = flipY ? -top : top;
  const float b = flipY ? -bottom : bottom;
  cache_ = {
      version,
      sprite,
      flipX,
      flipY,
      true,
      {tf.TransformPoint({l, t}), tf.TransformPoint({r, t}), tf.TransformPoint({r, b}), tf.TransformPoint({l, b})}};
  return cache_.corners;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {transform().position(), {}};
  BoundsBuilder box;
  for (const Vec3& corner : WorldCorners()) box.Add(corner);
  Bounds result = box.Get();
  // Depth is the object's own, whatever the corners' z.
  result.center.z = transform().position().z;
  result.size.z = 0;
  return result;
}

void SpriteRenderer::Draw(const DrawContext& context) const {
  if (!sprite || !(color.a > 0)) return;
  const std::array<Vec3, 4>& corners = WorldCorners();
  Quad quad;
  for (size_t i = 0; i < 4; ++i) quad.corners[i] = context.ToDevice(corners[i]);
  context.device.DrawSprite(*sprite, quad, color);
}

}  // namespace platform
