#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextAlignment.h"

namespace platform {

// Lines of glyphs placed in pixels (y down). Lines break at '\n' and, with a wrap
// width, between words (a word longer than the width breaks between letters).
class TextLayout {
 public:
  struct PlacedGlyph {
    int glyphIndex = 0;
    // Pen position on the baseline; whole pixels once arranged.
    float x = 0.0f;
    float baseline = 0.0f;
  };
  struct Line {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    float width = 0.0f;
  };

  // wrapWidth <= 0 breaks only at '\n'.
  TextLayout(const Font& font, float pixelSize, std::string_view text, float wrapWidth = 0.0f);

  // Positions every line inside box; can be called again for another box.
  void Arrange(const RectF& box, TextAlignment alignment);

  const FontMetrics& Metrics() const { return metrics_; }
  int PixelSize() const { return pixelSize_; }
  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
  const std::vector<Line>& Lines() const { return lines_; }
  // The widest line's advance.
  float Width() const;
  // From the first line's ascent to the last line's descent; 0 for empty text.
  float Height() const;

 private:
  struct Item {
    int glyphIndex = 0;
    float advance = 0.0f;
    bool space = false;
  };

  void BreakParagraph(const std::vector<Item>& items, float wrapWidth);
  void AddLine(const std::vector<Item>& items, std::size_t begin, std::size_t end);

  int pixelSize_ = 0;
  FontMetrics metrics_;
  std::vector<PlacedGlyph> glyphs_;
  // Each glyph's pen offset from its line's start.
  std::vector<float> pens_;
  std::vector<Line> lines_;
};

}  // namespace platform
