#include "platform/render/FontTables.h"

#include <cstring>
#include <optional>

namespace platform {

namespace {

struct Table {
  std::uint64_t at = 0;
  std::uint64_t length = 0;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Has(std::uint64_t at, std::uint64_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
  std::uint32_t U16(std::uint64_t at) const { return Has(at, 2) ? (bytes_[at] << 8) | bytes_[at + 1] : 0; }
  std::uint32_t U32(std::uint64_t at) const { return Has(at, 4) ? (U16(at) << 16) | U16(at + 2) : 0; }
  bool Tag(std::uint64_t at, const char* tag) const { return Has(at, 4) && std::memcmp(&bytes_[at], tag, 4) == 0; }

 private:
  std::span<const std::uint8_t> bytes_;
};

// Where one subtable of the character map ends, from its own header; nullopt for a
// format stb_truetype does not read (it then skips that subtable).
std::optional<std::uint64_t> SubtableEnd(const Reader& r, std::uint64_t at) {
  switch (r.U16(at)) {
    case 0:
      return at + 262;
    case 4:
      return at + r.U16(at + 2);
    case 6:
      return at + 10 + 2ull * r.U16(at + 8);
    case 12:
    case 13:
      return at + 16 + 12ull * r.U32(at + 12);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string FontTables::Check(std::span<const std::uint8_t> bytes, std::uint32_t offset) {
  const Reader r(bytes);
  if (!r.Has(offset, 12)) return "the font is cut short (no table directory)";
  const std::uint32_t count = r.U16(offset + 4);
  if (!r.Has(offset + 12, 16ull * count)) return "the font is cut short (its table directory runs past the end)";
  auto find = [&](const char* tag) -> std::optional<Table> {
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t record = offset + 12 + 16ull * i;
      if (r.Tag(record, tag)) return Table{r.U32(record + 8), r.U32(record + 12)};
    }
    return std::nullopt;
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t record = offset + 12 + 16ull * i;
    if (!r.Has(r.U32(record + 8), r.U32(record + 12))) return "the font is cut short (a table runs past the end)";
  }
  // Each needed table, at least as long as the fields read from it at fixed places.
  const auto head = find("head");
  const auto hhea = find("hhea");
  const auto maxp = find("maxp");
  const auto hmtx = find("hmtx");
  const auto loca = find("loca");
  const auto glyf = find("glyf");
  const auto cmap = find("cmap");
  if (!head || !hhea || !maxp || !hmtx || !loca || !glyf || !cmap) return "the font lacks a table it needs";
  if (head->length < 54 || hhea->length < 36 || maxp->length < 6 || cmap->length < 4)
    return "a table of the font is too short";
  const std::uint32_t glyphs = r.U16(maxp->at + 4);
  const std::uint32_t metrics = r.U16(hhea->at + 34);
  if (metrics > glyphs || hmtx->length < 4ull * metrics + 2ull * (glyphs - metrics))
    return "the font's metrics table is too short";
  const bool longOffsets = r.U16(head->at + 50) != 0;
  const std::uint64_t entry = longOffsets ? 4 : 2;
  if (loca->length < entry * (glyphs + 1ull)) return "the font's glyph index is too short";
  for (std::uint32_t g = 0; g <= glyphs; ++g) {
    const std::uint64_t at = loca->at + entry * g;
    const std::uint64_t glyph = longOffsets ? r.U32(at) : 2ull * r.U16(at);
    if (glyph > glyf->length) return "a glyph of the font lies past its glyph table";
  }
  const std::uint32_t maps = r.U16(cmap->at + 2);
  if (cmap->length < 4 + 8ull * maps) return "the font's character map is too short";
  for (std::uint32_t i = 0; i < maps; ++i) {
    const std::uint64_t sub = cmap->at + r.U32(cmap->at + 4 + 8ull * i + 4);
    if (!r.Has(sub, 16)) return "a character map of the font runs past its end";
    const auto end = SubtableEnd(r, sub);
    if (end && *end > cmap->at + cmap->length) return "a character map of the font runs past its end";
  }
  return {};
}

}  // namespace platform
