#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

// UTF-8 text in the control's rectangle. The size is in canvas units, and the glyphs
// are rasterised at the size they end up on screen, so text stays crisp at any window
// size. Alignment members are stored as their numbers (left 0, centre 1, right 2;
// top 0, middle 1, bottom 2).
class TextLabel : public Component {
 public:
  static void Describe(TypeBuilder<TextLabel>& t);

  std::string text;
  float fontSize = 36;
  Color color;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::CENTRE;
  VerticalAlignment verticalAlignment = VerticalAlignment::MIDDLE;
  bool wrap = false;
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  // Canvas units, y up.
  Vec2 shadowOffset{3, -3};
  bool outline = false;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 2;

  void SetText(std::string value) { text = std::move(value); }

  void Draw(const UiDrawContext& ctx, const RectF& pixels) const;
  void Validate(Validator& validator) const override;
};

}  // namespace platform
