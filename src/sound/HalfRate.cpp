/*
 * Halves the sample rate by weighting the neighbours of every second input sample with a symmetric
 * low-pass kernel. The kernel is built on the first call and reused afterwards.
 */
#include "sound/HalfRate.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace game::sound {
namespace {

// 10 kHz at 44.1 kHz in, well inside the 11 kHz that 22.05 kHz keeps.
constexpr double CUTOFF = 10000.0 / SAMPLE_RATE;
constexpr int HALF_TAPS = 32;

std::vector<double> LowPassTaps() {
  std::vector<double> taps(2 * HALF_TAPS + 1);
  double sum = 0;
  for (int i = -HALF_TAPS; i <= HALF_TAPS; ++i) {
    const double x = 2.0 * CUTOFF * i;
    // At i = 0 the formula would be 0/0, so its limit, 1, is used.
    const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    // Blackman window.
    const double phase = std::numbers::pi * (i + HALF_TAPS) / HALF_TAPS;
    const double window = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase);
    taps[static_cast<size_t>(i + HALF_TAPS)] = sinc * window;
    sum += sinc * window;
  }
  // Makes the taps sum to 1, so a steady level keeps its loudness.
  for (double& t : taps) t /= sum;
  return taps;
}

}  // namespace

Samples HalfRate(const Samples& samples, bool loops) {
  static const std::vector<double> taps = LowPassTaps();
  const auto n = static_cast<long>(samples.size());
  Samples out;
  if (n == 0) return out;
  out.reserve(static_cast<size_t>(n / 2));
  // Five samples give outputs at 0 and 2; a single sample still gives one.
  for (long at = 0; at + 1 < n || (n == 1 && at == 0); at += 2) {
    double sum = 0;
    for (int k = -HALF_TAPS; k <= HALF_TAPS; ++k) {
      long from = at + k;
      if (loops) {
        // In C++ the remainder of a negative number is negative: with n = 10, -3 becomes 7.
        from = ((from % n) + n) % n;
      } else if (from < 0 || from >= n) {
        continue;
      }
      sum += taps[static_cast<size_t>(k + HALF_TAPS)] * samples[static_cast<size_t>(from)];
    }
    out.push_back(static_cast<float>(sum));
  }
  return out;
}

}  // namespace game::sound
