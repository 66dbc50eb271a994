#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/FontTables.h"
#include "platform/render/GlyphAtlas.h"

struct stbtt_fontinfo;

namespace platform {

// Pixel distances at one size; descent is measured downwards, so it is positive.
struct FontMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;
  float lineHeight = 0.0f;
};

// The block a text takes: the widest line, first ascent to last descent.
struct TextExtent {
  float width = 0.0f;
  float height = 0.0f;
  int lines = 0;
};

// A glyph's bitmap in the font's glyph atlas, placed relative to the pen on the baseline.
struct FontGlyph {
  // -1 when the glyph has no ink (a space).
  int page = -1;
  RectI atlasRect;
  int offsetX = 0;
  int offsetY = 0;
};

// A TrueType font. Sizes are em sizes in pixels, rounded to whole pixels; each size
// is rasterised on its own, so text is crisp at every size. Not thread-safe.
class Font {
 public:
  static constexpr int MIN_PIXEL_SIZE = 1;
  static constexpr int MAX_PIXEL_SIZE = 256;
  // A font with every script in it stays under this; only a regular file is read.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 32u << 20;

  static std::unique_ptr<Font> LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  static std::unique_ptr<Font> FromMemory(std::vector<std::uint8_t> bytes, std::string* error = nullptr);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  static int PixelSize(float requested);

  // Unique per font for the whole run, so caches keyed on it never mix two fonts up.
  std::uint64_t Id() const { return id_; }

  FontMetrics Metrics(float pixelSize) const;
  // 0 (the font's missing-glyph box) for code points the font lacks.
  int GlyphIndex(char32_t codePoint) const;
  float Advance(int glyphIndex, float pixelSize) const;
  float Kerning(int leftGlyph, int rightGlyph, float pixelSize) const;

  // Needs no rasterising. wrapWidth <= 0 breaks only at '\n'.
  TextExtent Measure(std::string_view text, float pixelSize, float wrapWidth = 0.0f) const;

  // Rasterises on first use; the reference stays valid for the font's lifetime.
  const FontGlyph& Glyph(int glyphIndex, float pixelSize);
  const GlyphAtlas& Atlas() const { return atlas_; }

 private:
  Font();

  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  std::optional<FontTables> tables_;
  std::uint64_t id_ = 0;
  mutable std::unordered_map<char32_t, int> glyphIndexes_;
  std::map<std::pair<int, int>, FontGlyph> glyphs_;
  GlyphAtlas atlas_;
};

}  // namespace platform
