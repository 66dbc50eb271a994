// Any bytes as the font: refused with a reason or read, never a crash, and a font that
// is read measures and rasterises text.
#include <cstdint>
#include <vector>

#include "platform/render/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto font = platform::Font::FromMemory(std::vector<std::uint8_t>(data, data + size));
  if (!font) return 0;
  font->Metrics(24);
  font->Measure("Cave Key: 1,250 coins\nAVATAR fi", 24, 120);
  for (const char32_t c : {U'A', U'V', U'g', U'é', U'€', U'?'}) {
    const int glyph = font->GlyphIndex(c);
    font->Kerning(glyph, font->GlyphIndex(U'A'), 24);
    font->Glyph(glyph, 24);
  }
  return 0;
}
