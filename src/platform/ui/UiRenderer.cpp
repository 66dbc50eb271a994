/*
 * Draws the laid-out interface in a single pass. Draw settles which atlas and font to use, has
 * UiLayout collect the elements for the current screen size, then walks them in the order given,
 * so later ones cover earlier ones. Each element gets its own UiDrawContext, because the scale
 * comes from the canvas it belongs to. Nothing is kept between calls.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/render/Font.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Translations.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"

namespace platform {

namespace {

void DrawJoystick(const UiDrawContext& ctx, const Canvas& canvas, OnScreenJoystick& joystick, Vec2 centre) {
  const float radius = joystick.radius;
  // The negated test turns away a NaN radius as well as zero and negative ones.
  if (!(radius > 0)) return;
  auto disc = [&](const char* spriteName, Vec2 at, float r, float opacity) {
    // Canvas y points up and window y down, so the top edge is at.y + r. With a centre of (100,
    // 100), r = 50 and a scale of 2, the corner is canvas point (50, 150) and the box is 200
    // pixels wide.
    const Vec2 topLeft = canvas.CanvasToWindow(Vec2{at.x - r, at.y + r});
    const RectF box{topLeft.x, topLeft.y, 2 * r * ctx.scale, 2 * r * ctx.scale};
    const Sprite* sprite = ctx.atlas ? ctx.atlas->Find(spriteName) : nullptr;
    if (sprite) {
      ctx.device.DrawSprite(*sprite, Quad::FromRect(box), Color{1, 1, 1, opacity});
    } else {
      ctx.device.FillRect(box, Color{1, 1, 1, opacity * 0.4f});
    }
  };
  // Brighter while a finger holds it, so the player sees it took the touch.
  const float opacity = joystick.pressed() ? 0.95f : 0.6f;
  disc(UiRenderer::JOYSTICK_BASE_SPRITE, centre, radius, opacity);
  disc(UiRenderer::JOYSTICK_KNOB_SPRITE, centre + joystick.knobOffset(), radius * 0.45f, opacity);
}

}  // namespace

void UiRenderer::Draw(const Scene& scene, RenderDevice& device) const {
  const SpriteAtlas* atlas = atlas_ ? atlas_ : scene.services().Get<SpriteAtlas>();
  Font* font = font_ ? font_ : scene.services().Get<Font>();
  const Translations* translations = scene.services().Get<Translations>();
  if (atlas) device.UseAtlas(*atlas);
  const SizeI screen = device.ScreenSize();
  const auto elements =
      UiLayout::Collect(scene, Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)});

  for (const UiElement& e : elements) {
    const UiDrawContext ctx{device, atlas, font, e.canvas->scale(), translations};
    const GameObject& object = *e.object;
    if (auto* joystick = object.GetComponent<OnScreenJoystick>(); joystick && joystick->enabled()) {
      DrawJoystick(ctx, *e.canvas, *joystick, e.rect.centre());
    }
    // Images and labels need a rectangle with area. The joystick is drawn before this check
    // because its size comes from its radius.
    if (!(e.pixels.w > 0) || !(e.pixels.h > 0)) continue;
    const Button* button = object.GetComponent<Button>();
    // Without an enabled button the images get a default-constructed look.
    const ButtonLook look = button && button->enabled() ? button->Look() : ButtonLook{};
    for (const UiImage* image : object.GetComponents<UiImage>()) {
      if (image->enabled()) image->Draw(ctx, e.pixels, look.sprite, look.tint);
    }
    for (const TextLabel* label : object.GetComponents<TextLabel>()) {
      if (label->enabled()) label->Draw(ctx, e.pixels);
    }
  }
}

}  // namespace platform
