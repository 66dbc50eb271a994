/*
 * Produces a repeatable number stream from two 64-bit state words and maps it to integer ranges
 * and fractions.
 */
#include "platform/core/Random.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  // The first call advanced seed, so this word differs from the other and the two can't both be
  // zero, a state xorshift never leaves.
  state_[1] = SplitMix(seed);
}

// xorshift128+: small, fast and identical on every platform.
uint64_t Random::NextU64() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps the distribution exactly uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = NextU64();
  } while (r >= limit);
  return static_cast<int32_t>(min + static_cast<int64_t>(r % span));
}

// The top 24 bits fit a float exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24); }

}  // namespace platform
