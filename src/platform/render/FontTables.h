#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// stb_truetype trusts the font it is given: every offset and count it reads from the file
// is used without a bounds check. This reads where the tables it relies on lie (head,
// hhea, maxp, hmtx, loca, glyf, cmap and its subtables, kern) and checks each lies inside
// the bytes, so a truncated or damaged font is refused before it reaches the rasteriser;
// and it checks each glyph's outline before stb_truetype draws it.
class FontTables {
 public:
  // Composite glyphs nest this deep at most (stb_truetype follows a cycle for ever).
  static constexpr int MAX_GLYPH_NESTING = 8;

  // The tables of the font at offset, or nullopt with why set.
  static std::optional<FontTables> Read(std::span<const std::uint8_t> bytes, std::uint32_t offset, std::string* why);

  // Whether the glyph's outline lies whole inside its slot of the glyph table, its
  // points and contours are as their counts say, and every part of a composite is too.
  bool GlyphFits(int glyph, int nesting = 0) const;
  // Whether the kerning table holds the pairs it claims.
  bool kernFits() const { return kernFits_; }
  int glyphCount() const { return static_cast<int>(glyphs_); }

 private:
  struct Table {
    std::uint64_t at = 0;
    std::uint64_t length = 0;
  };
  explicit FontTables(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint32_t U16(std::uint64_t at) const;
  std::uint32_t U32(std::uint64_t at) const;
  bool SimpleGlyphFits(std::uint64_t at, std::uint64_t end, int contours) const;
  bool CharacterMapFits(std::uint64_t at, std::uint64_t end) const;

  std::span<const std::uint8_t> bytes_;
  Table loca_;
  Table glyf_;
  std::uint32_t glyphs_ = 0;
  bool longOffsets_ = false;
  bool kernFits_ = false;
};

}  // namespace platform
