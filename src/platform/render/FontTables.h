#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// stb_truetype trusts the font it is given: every offset it reads from the file is used
// without a bounds check. This walks the tables it relies on (the table directory, head,
// hhea, maxp, hmtx, loca, glyf and every cmap subtable) and checks each lies inside the
// bytes, so a truncated or damaged font is refused before it reaches the rasteriser.
class FontTables {
 public:
  // "" when the font at offset fits its bytes; else what is wrong.
  static std::string Check(std::span<const std::uint8_t> bytes, std::uint32_t offset);
};

}  // namespace platform
