#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

class Font;
class Translations;

// UTF-8 text in the control's rectangle, held in English and shown in the player's
// language (Translations). A text wider than its box (or, over several lines, taller) is
// drawn smaller, down to MIN_FIT of its size, so a longer translation still fits. The size is in canvas units, and the glyphs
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
  static constexpr float MIN_FIT = 0.7f;

  // The text as the player reads it.
  const std::string& Shown(const Translations* translations) const;
  // The pixel size the shown text is drawn at in a box of window pixels: the size asked
  // for, or smaller until it fits (not below MIN_FIT of it).
  float FittedPixelSize(const Font& font, const std::string& shown, float pixelSize, const RectF& box) const;
  bool Fits(const Font& font, const std::string& shown, float pixelSize, const RectF& box) const;

  void Draw(const UiDrawContext& ctx, const RectF& pixels) const;
  void Validate(Validator& validator) const override;

 private:
  // The last fitting worked out: a label drawn every frame measures its text once.
  struct Fitted {
    std::string text;
    float asked = 0, w = 0, h = 0, size = 0;
  };
  mutable Fitted fitted_;
};

}  // namespace platform
