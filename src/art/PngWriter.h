#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::art {

// Writes premultiplied ARGB32 pixels (Cairo's layout) as a straight-alpha RGBA PNG whose
// fully transparent pixels carry the colour of their visible neighbours (two rings), so
// the game uploads pages as they are, filters them without dark fringes and never
// reworks them at start-up. The file lands atomically (temp + rename).
class PngWriter {
 public:
  static void Write(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height);
};

}  // namespace game::art
