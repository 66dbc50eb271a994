/*
 * Draws a label's text, translated and shrunk if needed to suit its box, with an optional shadow
 * and outline. Draw gets the text from Shown, scales fontSize to window pixels, and has
 * FittedPixelSize lower that size until Fits accepts it. Shadow and outline are further copies of
 * the same text drawn first, so the text itself ends on top.
 */
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <array>

#include "platform/core/Validator.h"
#include "platform/render/Font.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Translations.h"

namespace platform {

void TextLabel::Describe(TypeBuilder<TextLabel>& t) {
  t.Field("text", &TextLabel::text);
  t.Field("fontSize", &TextLabel::fontSize);
  t.Field("color", &TextLabel::color);
  t.Field("horizontalAlignment", &TextLabel::horizontalAlignment);
  t.Field("verticalAlignment", &TextLabel::verticalAlignment);
  t.Field("wrap", &TextLabel::wrap);
  t.Field("shadow", &TextLabel::shadow);
  t.Field("shadowColor", &TextLabel::shadowColor);
  t.Field("shadowOffset", &TextLabel::shadowOffset);
  t.Field("outline", &TextLabel::outline);
  t.Field("outlineColor", &TextLabel::outlineColor);
  t.Field("outlineWidth", &TextLabel::outlineWidth);
}

// Returns a reference, not a copy: to the label's own text when there are no translations.
const std::string& TextLabel::Shown(const Translations* translations) const {
  return translations ? translations->Translate(text) : text;
}

// Allows a little slack: in a box of 200 by 40 pixels the text may be 201 wide and, with several
// lines, 45 high.
bool TextLabel::Fits(const Font& font, const std::string& shown, float pixelSize, const RectF& box) const {
  const TextExtent extent = font.Measure(shown, pixelSize, wrap ? box.w : 0.0f);
  // One line may stand taller than its box (a big figure in a small strip); lines that
  // run past its bottom would run into what is under it.
  return extent.width <= box.w + 1 && (extent.lines <= 1 || extent.height <= box.h * 1.1f + 1);
}

float TextLabel::FittedPixelSize(const Font& font, const std::string& shown, float pixelSize,
                                 const RectF& box) const {
  // Measuring in a loop each frame would be costly, so the last answer is kept. The box's position
  // is not compared, since only its width and height affect the fit.
  if (fitted_.text == shown && fitted_.asked == pixelSize && fitted_.w == box.w && fitted_.h == box.h) {
    return fitted_.size;
  }
  // Each step takes off 8 percent, 40 to 36.8 to about 33.9, and stops at the smallest size even
  // if the text still does not fit.
  float size = pixelSize;
  const float smallest = pixelSize * MIN_FIT;
  while (size > smallest && !Fits(font, shown, size, box)) size = std::max(smallest, size * 0.92f);
  fitted_ = {shown, pixelSize, box.w, box.h, size};
  return size;
}

void TextLabel::Draw(const UiDrawContext& ctx, const RectF& pixels) const {
  // Written as a negated comparison so that a NaN alpha is skipped too.
  if (!ctx.font || text.empty() || !(color.a > 0)) return;
  const std::string& shown = Shown(ctx.translations);
  const float pixelSize = FittedPixelSize(*ctx.font, shown, fontSize * ctx.scale, pixels);
  if (!(pixelSize >= 1)) return;
  const TextAlignment alignment{horizontalAlignment, verticalAlignment};
  auto drawAt = [&](float dx, float dy, Color c) {
    const RectF box{pixels.x + dx, pixels.y + dy, pixels.w, pixels.h};
    ctx.device.DrawText(*ctx.font, pixelSize, shown, box, alignment, c, wrap);
  };
  // Canvas y is up, window y is down.
  if (shadow) drawAt(shadowOffset.x * ctx.scale, -shadowOffset.y * ctx.scale, shadowColor);
  if (outline && outlineWidth > 0) {
    const float w = outlineWidth * ctx.scale;
    // Eight directions around the text; 0.7071 is about 1/√2, so the diagonal copies lie as far
    // out as the straight ones.
    static constexpr std::array<std::array<float, 2>, 8> RING{{{-1, 0},
                                                               {1, 0},
                                                               {0, -1},
                                                               {0, 1},
                                                               {-0.7071f, -0.7071f},
                                                               {0.7071f, -0.7071f},
                                                               {-0.7071f, 0.7071f},
                                                               {0.7071f, 0.7071f}}};
    for (const auto& d : RING) drawAt(d[0] * w, d[1] * w, outlineColor);
  }
  drawAt(0, 0, color);
}

void TextLabel::Validate(Validator& validator) const {
  // The negated test also catches NaN.
  if (!(fontSize > 0)) validator.Fault(*this, "fontSize", "must be above 0");
  // Compared as integers, because an enum variable can hold a number that none of its names has.
  const int h = static_cast<int>(horizontalAlignment);
  const int v = static_cast<int>(verticalAlignment);
  if (h < 0 || h > 2) validator.Fault(*this, "horizontalAlignment", "must be 0 (left), 1 (centre) or 2 (right)");
  if (v < 0 || v > 2) validator.Fault(*this, "verticalAlignment", "must be 0 (top), 1 (middle) or 2 (bottom)");
}

}  // namespace platform
