/*
 * Turns UTF-8 text into lines of glyphs with pen offsets, then places them in a box. The
 * constructor decodes the text, measures one paragraph at a time into items and gives each to
 * BreakParagraph, which picks the line ends and calls AddLine to store the glyphs. Arrange is a
 * separate step: until it runs, glyphs hold only offsets within their line and a zero baseline.
 * Lines refer to glyphs by index, and pens_ runs parallel to glyphs_, so the two must grow
 * together.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Utf8.h"

namespace platform {

namespace {

constexpr int TAB_SPACES = 4;

// The no-break space U+00A0 is not listed, so a line does not break there.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace

TextLayout::TextLayout(const Font& font, float pixelSize, std::string_view text, float wrapWidth)
    : pixelSize_(Font::PixelSize(pixelSize)), metrics_(font.Metrics(pixelSize)) {
  if (text.empty()) return;
  float size = static_cast<float>(pixelSize_);
  int spaceGlyph = font.GlyphIndex(U' ');
  std::vector<Item> paragraph;
  int previous = -1;
  std::size_t pos = 0;
  while (true) {
    // The end of the text acts as a final newline, which flushes the last paragraph. "a\n"
    // therefore gives two lines, the second one empty.
    bool atEnd = pos >= text.size();
    char32_t c = atEnd ? U'\n' : DecodeUtf8(text, pos);
    // "\r\n" and a lone '\r' end a line just like '\n'.
    if (c == U'\r') {
      if (pos < text.size() && text[pos] == '\n') ++pos;
      c = U'\n';
    }
    if (c == U'\n') {
      BreakParagraph(paragraph, wrapWidth);
      paragraph.clear();
      previous = -1;
      if (atEnd) break;
      continue;
    }
    // Other control characters take no space and leave `previous` alone, so the glyphs around them
    // still kern as neighbours.
    if (c < 0x20 && c != U'\t') continue;
    Item item;
    item.space = IsBreakingSpace(c);
    if (c == U'\t') {
      item.glyphIndex = spaceGlyph;
      item.advance = font.Advance(spaceGlyph, size) * TAB_SPACES;
    } else {
      item.glyphIndex = font.GlyphIndex(c);
      item.advance = font.Advance(item.glyphIndex, size);
    }
    // Kerning is added to the advance of the glyph before, which moves this one and counts towards
    // the line width.
    if (previous >= 0 && !paragraph.empty()) paragraph.back().advance += font.Kerning(previous, item.glyphIndex, size);
    previous = item.glyphIndex;
    paragraph.push_back(item);
  }
}

void TextLayout::BreakParagraph(const std::vector<Item>& items, float wrapWidth) {
  if (wrapWidth <= 0.0f) {
    AddLine(items, 0, items.size());
    return;
  }
  std::size_t lineStart = 0;
  while (true) {
    // Spaces where a line was broken are swallowed.
    while (lineStart < items.size() && items[lineStart].space && lineStart > 0) ++lineStart;
    if (lineStart >= items.size()) {
      if (lineStart == 0) AddLine(items, 0, 0);
      return;
    }
    float width = 0.0f;
    std::size_t lastBreak = lineStart;  // one past the last space seen
    std::size_t i = lineStart;
    for (; i < items.size(); ++i) {
      // With advances of 10 and a wrap width of 35, "ab cd" overflows at c (40). The space at
      // index 2 is the break, so the lines are "ab" and "cd".
      if (items[i].space) lastBreak = i;
      // A space may hang past the edge; it is dropped at the break.
      if (!items[i].space && width + items[i].advance > wrapWidth && i > lineStart) break;
      width += items[i].advance;
    }
    if (i >= items.size()) {
      AddLine(items, lineStart, items.size());
      return;
    }
    std::size_t lineEnd = lastBreak > lineStart ? lastBreak : i;
    AddLine(items, lineStart, lineEnd);
    lineStart = lineEnd;
    if (lineStart < items.size() && items[lineStart].space) ++lineStart;
  }
}

void TextLayout::AddLine(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
  // Trailing spaces of a wrapped line would push centred or right-aligned text off.
  std::size_t visibleEnd = end;
  // Only a line cut by wrapping is trimmed; the last line of a paragraph keeps its trailing spaces
  // in its width.
  if (end < items.size())
    while (visibleEnd > begin && items[visibleEnd - 1].space) --visibleEnd;
  Line line;
  line.firstGlyph = glyphs_.size();
  float pen = 0.0f;
  for (std::size_t i = begin; i < visibleEnd; ++i) {
    glyphs_.push_back({items[i].glyphIndex, pen, 0.0f});
    pens_.push_back(pen);
    pen += items[i].advance;
  }
  line.glyphCount = glyphs_.size() - line.firstGlyph;
  line.width = pen;
  lines_.push_back(line);
}

void TextLayout::Arrange(const RectF& box, TextAlignment alignment) {
  float top = box.y;
  // Text taller than the box gives a negative offset and sticks out equally above and below.
  if (alignment.vertical == VerticalAlignment::MIDDLE) top += (box.h - Height()) * 0.5f;
  if (alignment.vertical == VerticalAlignment::BOTTOM) top += box.h - Height();
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    float left = box.x;
    if (alignment.horizontal == HorizontalAlignment::CENTRE) left += (box.w - line.width) * 0.5f;
    if (alignment.horizontal == HorizontalAlignment::RIGHT) left += box.w - line.width;
    // Whole pixels keep the glyph bitmaps sharp.
    left = std::round(left);
    float baseline = std::round(top + metrics_.ascent + static_cast<float>(l) * metrics_.lineHeight);
    for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      // Starting from the stored pen offset, not the current x, keeps rounding from building up
      // over repeated calls.
      glyphs_[g].x = left + std::round(pens_[g]);
      glyphs_[g].baseline = baseline;
    }
  }
}

float TextLayout::Width() const {
  float widest = 0.0f;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

float TextLayout::Height() const {
  // This also covers the case of no lines, where size() - 1 would wrap round to a huge number.
  if (glyphs_.empty() && lines_.size() <= 1) return 0.0f;
  return static_cast<float>(lines_.size() - 1) * metrics_.lineHeight + metrics_.ascent + metrics_.descent;
}

}  // namespace platform
