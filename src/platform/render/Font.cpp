/*
 * Turns the bytes of a TrueType font into metrics, glyph indexes and rasterised glyphs by way of
 * stb_truetype. Both loading routes end in FromMemory, which checks the tables before the library
 * may read them and returns null with a reason on failure. Text code then maps code points to
 * glyph indexes and asks for advances, kerning or bitmaps by index. Indexes and bitmaps are cached
 * on first use, the bitmaps in the font's atlas.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/RegularFile.h"
#include "platform/render/FontTables.h"
#include "platform/render/TextLayout.h"

namespace platform {

namespace {

// Atomic, so fonts made on different threads still get different ids.
std::atomic<std::uint64_t> nextFontId{1};

// Scales by the rounded size, so distances match the bitmaps: a request for 12.4 measures and
// draws at 12.
float Scale(const stbtt_fontinfo& info, float pixelSize) {
  return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(Font::PixelSize(pixelSize)));
}

}  // namespace

Font::Font() : info_(std::make_unique<stbtt_fontinfo>()), id_(nextFontId++) {}

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the whole
// type to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFile(const std::filesystem::path& path, std::string* error) {
  RegularFile file = RegularFile::Open(path, MAX_FILE_BYTES);
  std::string text;
  if (!file.ok() || !file.ReadAll(text, MAX_FILE_BYTES)) {
    if (error) *error = path.string() + ": " + OpenFault(file, "cannot open the font");
    return nullptr;
  }
  std::string why;
  auto font = FromMemory(std::vector<std::uint8_t>(text.begin(), text.end()), &why);
  if (!font && error) *error = path.string() + ": " + why;
  return font;
}

std::unique_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> bytes, std::string* error) {
  std::unique_ptr<Font> font(new Font());
  // stb_truetype keeps a pointer into these bytes, so they move into the font first and must not
  // change or be reallocated afterwards.
  font->bytes_ = std::move(bytes);
  const std::vector<std::uint8_t>& b = font->bytes_;
  // A collection's header names its first font 12 bytes in.
  const bool collection = b.size() >= 4 && b[0] == 't' && b[1] == 't' && b[2] == 'c' && b[3] == 'f';
  // stb_truetype is given no length, so data too short for its header gets -1 without a call.
  const int offset = b.size() >= (collection ? 16u : 12u) ? stbtt_GetFontOffsetForIndex(b.data(), 0) : -1;
  if (offset < 0) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  // stb_truetype trusts every offset in the file: the tables must fit the bytes first.
  std::string why;
  font->tables_ = FontTables::Read(b, static_cast<std::uint32_t>(offset), &why);
  if (!font->tables_) {
    if (error) *error = "not a TrueType font this game reads: " + why;
    return nullptr;
  }
  if (!stbtt_InitFont(font->info_.get(), b.data(), offset)) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  // Kerning comes from the kern table, whose pairs are checked; stb_truetype's reader of
  // the positioning table (GPOS) follows its offsets unchecked.
  font->info_->gpos = 0;
  // With both tables off, Kerning returns 0 for every pair.
  if (!font->tables_->kernFits()) font->info_->kern = 0;
  return font;
}

// The negated comparison sends NaN to the minimum as well. 12.5 becomes 13, 0.2 becomes 1 and 300
// becomes 256.
int Font::PixelSize(float requested) {
  if (!(requested >= MIN_PIXEL_SIZE)) return MIN_PIXEL_SIZE;
  if (requested >= MAX_PIXEL_SIZE) return MAX_PIXEL_SIZE;
  return static_cast<int>(std::lround(requested));
}

FontMetrics Font::Metrics(float pixelSize) const {
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
  float scale = Scale(*info_, pixelSize);
  FontMetrics m;
  m.ascent = ascent * scale;
  // The library gives descent as a negative height, hence the sign: ascent 12, descent -3 and gap
  // 1 make a line of 16.
  m.descent = -descent * scale;
  m.lineGap = lineGap * scale;
  m.lineHeight = m.ascent + m.descent + m.lineGap;
  return m;
}

int Font::GlyphIndex(char32_t codePoint) const {
  auto found = glyphIndexes_.find(codePoint);
  if (found != glyphIndexes_.end()) return found->second;
  int index = codePoint <= 0x10FFFF ? stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint)) : 0;
  // A map naming a glyph the font lacks would send the metrics past their table.
  if (index < 0 || index >= tables_->glyphCount()) index = 0;
  // Misses are cached as 0 too. An index does not depend on size, so the code point alone is the
  // key.
  glyphIndexes_.emplace(codePoint, index);
  return index;
}

float Font::Advance(int glyphIndex, float pixelSize) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyphIndex, &advance, &bearing);
  return advance * Scale(*info_, pixelSize);
}

float Font::Kerning(int leftGlyph, int rightGlyph, float pixelSize) const {
  return stbtt_GetGlyphKernAdvance(info_.get(), leftGlyph, rightGlyph) * Scale(*info_, pixelSize);
}

TextExtent Font::Measure(std::string_view text, float pixelSize, float wrapWidth) const {
  TextLayout layout(*this, pixelSize, text, wrapWidth);
  return {layout.Width(), layout.Height(), static_cast<int>(layout.Lines().size())};
}

const FontGlyph& Font::Glyph(int glyphIndex, float pixelSize) {
  // Keyed by the rounded size, so requests for 11.6 and 12.4 share one bitmap.
  int size = PixelSize(pixelSize);
  auto key = std::make_pair(size, glyphIndex);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;

  FontGlyph glyph;
  float scale = Scale(*info_, pixelSize);
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  // An outline that does not fit its slot is drawn as nothing, never handed to stb_truetype.
  const bool sound = tables_->GlyphFits(glyphIndex);
  if (sound) stbtt_GetGlyphBitmapBox(info_.get(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0;
  int h = y1 - y0;
  // A glyph's box is a few ems at most; a damaged one could ask for gigabytes.
  const int most = 8 * size + 64;
  // At size 16 the limit is 192 pixels a side. A glyph refused here keeps page -1 and is cached
  // like a space, so it is not tried again.
  if (sound && w > 0 && h > 0 && w <= most && h <= most && !stbtt_IsGlyphEmpty(info_.get(), glyphIndex)) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), w, h, w, scale, scale, glyphIndex);
    GlyphAtlas::Placement placement = atlas_.Insert(w, h, coverage.data(), w);
    glyph.page = placement.page;
    glyph.atlasRect = placement.rect;
    glyph.offsetX = x0;
    // The library's bitmap box has y growing downwards from the baseline, so a glyph standing
    // above it has a negative offsetY.
    glyph.offsetY = y0;
  }
  // A std::map never moves its entries on insertion, which keeps references handed out earlier
  // valid.
  return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace platform
