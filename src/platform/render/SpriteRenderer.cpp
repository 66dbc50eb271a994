/*
 * Turns a sprite, its pivot and flips, and the object's transform into four world corners, which
 * serve both the drawn quad and the bounding box. WorldCorners keeps its last answer in a cache
 * that bounds and Draw share. It reads the sprite without a null test, so both callers check for a
 * missing sprite first. settledBounds bypasses the cache, because its box must hold for each flip
 * setting.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderDevice.h"

namespace platform {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Property<const Sprite*>(
      "sprite", [](const SpriteRenderer& r) { return r.sprite(); },
      [](SpriteRenderer& r, const Sprite* const& v) { r.SetSprite(v); });
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
  // The colour carries it too; dumps name it for readers of game state.
  t.ReadOnly<float>("opacity", [](const SpriteRenderer& r) { return r.opacity(); });
}

void SpriteRenderer::SetSprite(const Sprite* picture) {
  // Setting the same picture again sends no notice, so repeated calls cost the scene nothing.
  if (picture == sprite_) return;
  sprite_ = picture;
  NoteChanged();
}

const std::array<Vec3, 4>& SpriteRenderer::WorldCorners() const {
  const Transform& tf = transform();
  const uint64_t version = tf.version();
  // The flips are public fields that change without a call, so they are compared here along with
  // the transform's version.
  if (cache_.valid && cache_.version == version && cache_.sprite == sprite_ && cache_.flipX == flipX &&
      cache_.flipY == flipY) {
    return cache_.corners;
  }
  // With pivot (0.5, 0) and world size 2x3, left is -1, right 1, bottom 0 and top 3.
  const float left = -sprite_->pivot.x * sprite_->worldSize.x;
  const float bottom = -sprite_->pivot.y * sprite_->worldSize.y;
  const float right = left + sprite_->worldSize.x;
  const float top = bottom + sprite_->worldSize.y;
  // Flipping mirrors about the pivot, so a turned figure keeps its feet where they were.
  const float l = flipX ? -left : left;
  const float r = flipX ? -right : right;
  const float t = flipY ? -top : top;
  const float b = flipY ? -bottom : bottom;
  cache_ = {
      version,
      sprite_,
      flipX,
      flipY,
      true,
      {tf.TransformPoint({l, t}), tf.TransformPoint({r, t}), tf.TransformPoint({r, b}), tf.TransformPoint({l, b})}};
  return cache_.corners;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return {transform().position(), {}};
  BoundsBuilder box;
  for (const Vec3& corner : WorldCorners()) box.Add(corner);
  Bounds result = box.Get();
  // Depth is the object's own, whatever the corners' z.
  result.center.z = transform().position().z;
  result.size.z = 0;
  return result;
}

std::optional<Bounds> SpriteRenderer::settledBounds() const {
  if (!sprite_) return bounds();
  // The longer side of the pivot counts for both directions. Pivot x 0.25 and width 4 give 3:
  // unflipped the sprite spans -1 to 3, flipped -3 to 1, and -3 to 3 holds both.
  const float halfWidth = std::max(std::abs(sprite_->pivot.x), std::abs(1 - sprite_->pivot.x)) * sprite_->worldSize.x;
  const float halfHeight = std::max(std::abs(sprite_->pivot.y), std::abs(1 - sprite_->pivot.y)) * sprite_->worldSize.y;
  const Transform& tf = transform();
  BoundsBuilder box;
  for (const Vec2 corner : {Vec2{-halfWidth, -halfHeight}, Vec2{halfWidth, -halfHeight}, Vec2{halfWidth, halfHeight},
                            Vec2{-halfWidth, halfHeight}}) {
    box.Add(tf.TransformPoint({corner.x, corner.y}));
  }
  Bounds result = box.Get();
  result.center.z = tf.position().z;
  result.size.z = 0;
  return result;
}

void SpriteRenderer::Draw(const DrawContext& context) const {
  // Written as a negated test so that a NaN alpha also draws nothing.
  if (!sprite_ || !(color.a > 0)) return;
  const std::array<Vec3, 4>& corners = WorldCorners();
  Quad quad;
  for (size_t i = 0; i < 4; ++i) quad.corners[i] = context.ToDevice(corners[i]);
  context.device.DrawSprite(*sprite_, quad, color);
}

}  // namespace platform
