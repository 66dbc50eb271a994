#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Geometry.h"
#include "platform/render/SpriteFieldTraits.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

// A picture or a flat colour filling the control's rectangle. A sprite with a border
// is drawn nine-sliced (corners keep their size); preserveAspect fits the sprite's
// proportions inside the rectangle instead of stretching it.
class UiImage : public Component {
 public:
  static void Describe(TypeBuilder<UiImage>& t) { DescribeImage(t); }

  // None for a flat colour.
  const Sprite* sprite = nullptr;
  Color color;
  float opacity = 1;
  bool preserveAspect = false;
  // Takes the pointer, so controls drawn behind it get no presses through it.
  bool raycastTarget = true;
  // Multiplies the nine-slice border size (canvas units per sprite pixel).
  float borderScale = 1;

  void SetSprite(const Sprite* picture) { sprite = picture; }

  // spriteOverride replaces the sprite when set; tint multiplies the colour.
  void Draw(const UiDrawContext& ctx, const RectF& pixels, const Sprite* spriteOverride = nullptr,
            Color tint = {}) const;
  void Validate(Validator& validator) const override;

 protected:
  template <class C>
  static void DescribeImage(TypeBuilder<C>& t) {
    t.Field("sprite", &UiImage::sprite);
    t.Field("color", &UiImage::color);
    t.Field("opacity", &UiImage::opacity);
    t.Field("preserveAspect", &UiImage::preserveAspect);
    t.Field("raycastTarget", &UiImage::raycastTarget);
    t.Field("borderScale", &UiImage::borderScale);
  }
};

}  // namespace platform
