#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::art {

// Writes premultiplied ARGB32 pixels (Cairo's layout) as a straight-alpha RGBA PNG.
// Cairo's PNG encoder performs the un-premultiply; the file lands atomically (temp + rename).
class PngWriter {
 public:
  static void Write(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height);
};

}  // namespace game::art
