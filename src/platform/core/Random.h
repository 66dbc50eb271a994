#pragma once

#include <cstdint>

namespace platform {

// Seeded source for game randomness; the same seed gives the same sequence everywhere.
class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform integer in [min, max); returns min when the range is empty.
  int32_t Range(int32_t min, int32_t max);
  // Uniform float in [0, 1).
  float Value();

 private:
  uint64_t state_[2] = {0, 0};
};

}  // namespace platform
