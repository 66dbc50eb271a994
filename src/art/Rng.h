#pragma once

#include <cstdint>
#include <string_view>

namespace game::art {

// Small seeded generator so scattered details (pebbles, blades) are the same every bake.
class Rng {
 public:
  explicit Rng(std::string_view seedText) {
    // FNV-1a: a stable seed from the sprite's name.
    std::uint32_t hash = 2166136261u;
    for (char c : seedText) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    state = hash == 0 ? 1u : hash;
  }

  std::uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }

  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

 private:
  std::uint32_t state;
};

}  // namespace game::art
