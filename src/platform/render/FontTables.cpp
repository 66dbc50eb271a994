#include "platform/render/FontTables.h"

#include <cstring>

namespace platform {

namespace {

std::optional<FontTables> Fail(std::string* why, const char* text) {
  if (why) *why = text;
  return std::nullopt;
}

}  // namespace

std::uint32_t FontTables::U16(std::uint64_t at) const {
  return at + 2 <= bytes_.size() ? (std::uint32_t{bytes_[at]} << 8) | bytes_[at + 1] : 0;
}

std::uint32_t FontTables::U32(std::uint64_t at) const { return (U16(at) << 16) | U16(at + 2); }

std::optional<FontTables> FontTables::Read(std::span<const std::uint8_t> bytes, std::uint32_t offset,
                                           std::string* why) {
  FontTables t(bytes);
  const std::uint64_t size = bytes.size();
  auto fits = [&](std::uint64_t at, std::uint64_t count) { return at <= size && count <= size - at; };
  if (!fits(offset, 12)) return Fail(why, "the font is cut short (no table directory)");
  const std::uint32_t count = t.U16(offset + 4);
  if (!fits(offset + 12, 16ull * count))
    return Fail(why, "the font is cut short (its table directory runs past the end)");
  auto find = [&](const char* tag) -> std::optional<Table> {
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t record = offset + 12 + 16ull * i;
      if (std::memcmp(&bytes[record], tag, 4) == 0) return Table{t.U32(record + 8), t.U32(record + 12)};
    }
    return std::nullopt;
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t record = offset + 12 + 16ull * i;
    if (!fits(t.U32(record + 8), t.U32(record + 12)))
      return Fail(why, "the font is cut short (a table runs past the end)");
  }
  // Each needed table, at least as long as the fields read from it at fixed places.
  const auto head = find("head");
  const auto hhea = find("hhea");
  const auto maxp = find("maxp");
  const auto hmtx = find("hmtx");
  const auto loca = find("loca");
  const auto glyf = find("glyf");
  const auto cmap = find("cmap");
  if (!head || !hhea || !maxp || !hmtx || !loca || !glyf || !cmap) return Fail(why, "the font lacks a table it needs");
  if (head->length < 54 || hhea->length < 36 || maxp->length < 6 || cmap->length < 4)
    return Fail(why, "a table of the font is too short");
  // Sizes are scaled by pixels per unit: too few units to the em would make every glyph huge.
  const std::uint32_t unitsPerEm = t.U16(head->at + 18);
  if (unitsPerEm < 16 || unitsPerEm > 16384) return Fail(why, "the font's units per em are out of range");
  t.glyphs_ = t.U16(maxp->at + 4);
  const std::uint32_t metrics = t.U16(hhea->at + 34);
  if (metrics == 0 || metrics > t.glyphs_ || hmtx->length < 4ull * metrics + 2ull * (t.glyphs_ - metrics))
    return Fail(why, "the font's metrics table is too short");
  t.longOffsets_ = t.U16(head->at + 50) != 0;
  t.loca_ = *loca;
  t.glyf_ = *glyf;
  if (loca->length < (t.longOffsets_ ? 4ull : 2ull) * (t.glyphs_ + 1ull))
    return Fail(why, "the font's glyph index is too short");
  const std::uint32_t maps = t.U16(cmap->at + 2);
  if (cmap->length < 4 + 8ull * maps) return Fail(why, "the font's character map is too short");
  // stb_truetype reads the last Unicode map (Unicode platform, or Microsoft's BMP or full
  // Unicode encoding), and stops the program on a map of a format it cannot read.
  std::uint64_t chosen = 0;
  for (std::uint32_t i = 0; i < maps; ++i) {
    const std::uint64_t record = cmap->at + 4 + 8ull * i;
    const std::uint64_t map = cmap->at + t.U32(record + 4);
    if (!t.CharacterMapFits(map, cmap->at + cmap->length))
      return Fail(why, "a character map of the font runs past its end");
    const std::uint32_t platformId = t.U16(record);
    const std::uint32_t encoding = t.U16(record + 2);
    if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10))) chosen = map;
  }
  if (chosen == 0) return Fail(why, "the font has no Unicode character map");
  switch (t.U16(chosen)) {
    case 0:
    case 4:
    case 6:
    case 12:
    case 13:
      break;
    default:
      return Fail(why, "the font's character map is of a format the game cannot read");
  }
  // Only the first subtable of a version 0 kerning table, as stb_truetype reads it.
  if (const auto kern = find("kern"); kern && kern->length >= 18)
    t.kernFits_ = kern->length >= 18 + 6ull * t.U16(kern->at + 10);
  return t;
}

bool FontTables::CharacterMapFits(std::uint64_t at, std::uint64_t end) const {
  if (at + 4 > end) return false;
  switch (U16(at)) {
    case 0:
      return at + 262 <= end;
    case 6:
      return at + 10 <= end && at + 10 + 2ull * U16(at + 8) <= end;
    case 12:
    case 13:
      return at + 16 <= end && at + 16 + 12ull * U32(at + 12) <= end;
    case 4: {
      // Four arrays of segments, then glyph ids that a segment's range offset points into.
      const std::uint64_t segments = U16(at + 6) / 2;
      const std::uint64_t rangeOffsets = at + 14 + 6 * segments + 2;
      if (rangeOffsets + 2 * segments > end) return false;
      for (std::uint64_t s = 0; s < segments; ++s) {
        const std::uint32_t last = U16(at + 14 + 2 * s);
        const std::uint32_t first = U16(at + 14 + 2 * segments + 2 + 2 * s);
        const std::uint32_t offset = U16(rangeOffsets + 2 * s);
        if (offset != 0 && last >= first && rangeOffsets + 2 * s + offset + 2ull * (last - first) + 2 > end)
          return false;
      }
      return true;
    }
    default:
      // A format stb_truetype does not read: it skips that subtable.
      return true;
  }
}

bool FontTables::GlyphFits(int glyph, int nesting) const {
  if (glyph < 0 || static_cast<std::uint32_t>(glyph) >= glyphs_ || nesting > MAX_GLYPH_NESTING) return false;
  const std::uint64_t entry = loca_.at + (longOffsets_ ? 4ull : 2ull) * static_cast<std::uint64_t>(glyph);
  const std::uint64_t start = longOffsets_ ? U32(entry) : 2ull * U16(entry);
  const std::uint64_t stop = longOffsets_ ? U32(entry + 4) : 2ull * U16(entry + 2);
  // An empty slot is an empty glyph (a space).
  if (start == stop) return true;
  if (stop < start || stop > glyf_.length || stop - start < 10) return false;
  const std::uint64_t at = glyf_.at + start;
  const std::uint64_t end = glyf_.at + stop;
  const auto contours = static_cast<std::int16_t>(U16(at));
  if (contours > 0) return SimpleGlyphFits(at, end, contours);
  if (contours == 0) return true;
  // A composite: parts placed by offsets, each a glyph of its own.
  for (std::uint64_t p = at + 10;;) {
    if (p + 4 > end) return false;
    const std::uint32_t flags = U16(p);
    const std::uint32_t part = U16(p + 2);
    // stb_truetype reads only parts placed by x and y offsets (it stops on the others).
    if (!(flags & 0x0002)) return false;
    p += 4 + ((flags & 0x0001) ? 4 : 2);
    if (flags & 0x0008)
      p += 2;
    else if (flags & 0x0040)
      p += 4;
    else if (flags & 0x0080)
      p += 8;
    if (p > end || !GlyphFits(static_cast<int>(part), nesting + 1)) return false;
    if (!(flags & 0x0020)) return true;
  }
}

bool FontTables::SimpleGlyphFits(std::uint64_t at, std::uint64_t end, int contours) const {
  const std::uint64_t endPoints = at + 10;
  std::uint64_t p = endPoints + 2ull * contours;
  if (p + 2 > end) return false;
  // Contour ends rise: stb_truetype walks them in order.
  std::uint32_t previous = 0;
  for (int c = 0; c < contours; ++c) {
    const std::uint32_t last = U16(endPoints + 2ull * c);
    if (c > 0 && last <= previous) return false;
    previous = last;
  }
  const std::uint32_t points = previous + 1;
  p += 2 + U16(p);
  std::uint64_t coordinateBytes = 0;
  std::uint32_t lastFlags = 0;
  for (std::uint32_t i = 0; i < points;) {
    if (p >= end) return false;
    const std::uint32_t flags = bytes_[p++];
    std::uint32_t repeat = 1;
    if (flags & 0x08) {
      if (p >= end) return false;
      repeat += bytes_[p++];
    }
    const std::uint32_t x = (flags & 0x02) ? 1 : (flags & 0x10) ? 0 : 2;
    const std::uint32_t y = (flags & 0x04) ? 1 : (flags & 0x20) ? 0 : 2;
    coordinateBytes += static_cast<std::uint64_t>(repeat) * (x + y);
    lastFlags = flags;
    i += repeat;
  }
  if (p + coordinateBytes > end) return false;
  // A last contour of one point off the curve: stb_truetype reads the point after it.
  const std::uint32_t lastContourStart = contours > 1 ? U16(endPoints + 2ull * (contours - 2)) + 1 : 0;
  return !(points - lastContourStart == 1 && !(lastFlags & 0x01));
}

}  // namespace platform
