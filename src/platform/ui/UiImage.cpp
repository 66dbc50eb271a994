/*
 * Paints one control's picture. The image's colour is multiplied by the tint and opacity, and the
 * rectangle is then filled flat, drawn nine-sliced or covered by one sprite, depending on the
 * sprite, its border and preserveAspect. Validate reports an opacity outside 0 to 1; Draw does not
 * clamp it.
 */
#include "platform/ui/UiImage.h"

#include "platform/core/Validator.h"
#include "platform/render/RenderDevice.h"

namespace platform {

namespace {

RectF FitAspect(const RectF& box, float aspect) {
  // Written as negations so that NaN also returns the box unchanged. A 200 by 100 box with aspect
  // 1 is too wide: the width becomes 100 and x moves in by 50.
  if (!(aspect > 0) || !(box.w > 0) || !(box.h > 0)) return box;
  if (box.w / box.h > aspect) {
    const float w = box.h * aspect;
    return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
  }
  const float h = box.w / aspect;
  return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

}  // namespace

void UiImage::Draw(const UiDrawContext& ctx, const RectF& pixels, const Sprite* spriteOverride, Color tint) const {
  const Color c = color;
  const Color colour{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * opacity};
  if (!(colour.a > 0)) return;
  const Sprite* picture = spriteOverride ? spriteOverride : sprite;
  if (!picture) {
    ctx.device.FillRect(pixels, colour);
    return;
  }
  // preserveAspect wins over a border: such a sprite is scaled whole, corners included.
  if (picture->border.Any() && !preserveAspect) {
    ctx.device.DrawNineSlice(*picture, pixels, colour, ctx.scale * borderScale);
    return;
  }
  RectF box = pixels;
  if (preserveAspect && picture->rect.h > 0) {
    box = FitAspect(pixels, static_cast<float>(picture->rect.w) / static_cast<float>(picture->rect.h));
  }
  ctx.device.DrawSprite(*picture, Quad::FromRect(box), colour);
}

void UiImage::Validate(Validator& validator) const {
  if (opacity < 0 || opacity > 1) validator.Fault(*this, "opacity", "must be from 0 to 1");
}

}  // namespace platform
