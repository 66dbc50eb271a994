/*
 * Filters sample buffers in place, one sample at a time, each pass starting from a zero state. The
 * fixed low-pass is a sweep with equal ends.
 */
#include "sound/Filters.h"

#include <cmath>
#include <numbers>

namespace game::sound {
namespace {

double Coefficient(double cutoffHz) {
  const double x = 2 * std::numbers::pi * cutoffHz / SAMPLE_RATE;
  // For a positive cutoff this lies between 0 and 1, so the state moves towards the input without
  // overshooting.
  return x / (1 + x);
}

}  // namespace

void LowPass(Samples& samples, double cutoffHz) { LowPassSweep(samples, cutoffHz, cutoffHz); }

void LowPassSweep(Samples& samples, double startHz, double endHz) {
  double state = 0;
  const double n = static_cast<double>(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Halfway from 400 to 1600 Hz the cutoff is 800; both ends must be positive.
    const double cutoff = startHz * std::pow(endHz / startHz, static_cast<double>(i) / n);
    state += Coefficient(cutoff) * (samples[i] - state);
    samples[i] = static_cast<float>(state);
  }
}

void HighPass(Samples& samples, double cutoffHz) {
  const double a = Coefficient(cutoffHz);
  double low = 0;
  for (float& s : samples) {
    low += a * (s - low);
    s = static_cast<float>(s - low);
  }
}

void BandPass(Samples& samples, double lowHz, double highHz) {
  HighPass(samples, lowHz);
  LowPass(samples, highHz);
  LowPass(samples, highHz);
}

}  // namespace game::sound
