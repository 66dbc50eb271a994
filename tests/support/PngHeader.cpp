#include "support/PngHeader.h"

#include <cstdint>

namespace cavekey::testing {

std::string PngClaiming(unsigned width, unsigned height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  auto u32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
  };
  // Checksums are left 0: nothing that reads only the chunk layout checks them.
  u32(13);
  png += "IHDR";
  u32(width);
  u32(height);
  png += std::string("\x08\x06\x00\x00\x00", 5);
  u32(0);
  u32(1);
  png += "IDAT";
  png += 'x';
  u32(0);
  u32(0);
  png += "IEND";
  u32(0);
  return png;
}

}  // namespace cavekey::testing
