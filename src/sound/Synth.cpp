/*
 * Turns note descriptions into sample buffers and provides the operations that combine and level
 * them. For each sample, Render works out the pitch, reads the waveform at the current phase or
 * draws noise, and scales it by the envelope. MixInto then layers buffers, and Normalize, Gain and
 * FadeTail change one in place. Calls share no state, so equal notes give equal samples.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::sound {
namespace {

// Own small generator: the same hiss on every machine and every bake.
class NoiseSource {
 public:
  // A seed of 0 is replaced by 1, so those two seeds give the same noise.
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits map to a range from -1 to just under 1.
    return static_cast<float>(static_cast<double>(state_ >> 8) / 8388608.0 - 1.0);
  }

 private:
  uint32_t state_;
};

// Rounds off a step in the wave over the sample either side of it, so square and saw
// waves don't alias into a hiss of mirrored partials (polynomial band-limited steps).
double StepCorrection(double t, double dt) {
  // Just after the step the correction runs from -1 back to 0, and just before it from 0 up to 1,
  // so both sides of a rise from -1 to 1 meet at 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double Oscillate(Wave wave, double phase, double duty, double dt) {
  switch (wave) {
    case Wave::SINE:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::SQUARE: {
      double v = phase < duty ? 1.0 : -1.0;
      v += StepCorrection(phase, dt);
      // Shifts the phase so the falling edge lands on 0: with duty 0.25, phase 0.25 gives fmod(1,
      // 1) = 0.
      v -= StepCorrection(std::fmod(phase + 1 - duty, 1.0), dt);
      // Less the pulse's average, so narrow pulses carry no offset.
      return v - (2 * duty - 1);
    }
    case Wave::SAW:
      return 2 * phase - 1 - StepCorrection(phase, dt);
    case Wave::TRIANGLE:
      // A triangle has corners but no jumps, so it takes no step correction.
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::NOISE:
      break;
  }
  return 0;
}

double Level(const Envelope& e, double t, double held) {
  auto sustained = [&](double at) {
    if (at < e.attack) return at / std::max(e.attack, 1e-9);
    const double d = at - e.attack;
    // Decay is a time constant: after that many seconds about 37% of the way down to sustain
    // remains.
    return e.sustain + (1 - e.sustain) * std::exp(-d / std::max(e.decay, 1e-9));
  };
  if (t < held) return sustained(t);
  // Release starts from the level reached when the hold ends, even in mid-attack, so the loudness
  // doesn't jump.
  return sustained(held) * std::exp(-(t - held) / std::max(e.release, 1e-9));
}

}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

Samples Silence(double seconds) { return Samples(static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)), 0.0f); }

double Seconds(const Samples& samples) { return static_cast<double>(samples.size()) / SAMPLE_RATE; }

Samples Render(const Note& note) {
  // The release is exponential: five time constants is silence.
  const double total = note.seconds + 5 * note.envelope.release;
  Samples out = Silence(total);
  NoiseSource noise(note.seed);
  double phase = 0;
  const double ratio = note.endHz / note.startHz;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // The glide is complete when the hold ends, and the release rings at endHz.
    const double along = std::min(1.0, t / std::max(note.seconds, 1e-9));
    double hz = note.startHz * std::pow(ratio, along);
    if (note.vibratoDepth != 0) {
      // Depth is in semitones: 12 would swing a full octave either way.
      hz *= std::pow(2.0, note.vibratoDepth * std::sin(2 * std::numbers::pi * note.vibratoHz * t) / 12);
    }
    // Capped at half a cycle per sample, the highest frequency the sample rate can carry.
    const double dt = std::min(0.5, hz / SAMPLE_RATE);
    const double value = note.wave == Wave::NOISE ? noise.Next() : Oscillate(note.wave, phase, note.duty, dt);
    // Adding up the phase, instead of computing it from t, keeps the wave continuous while the
    // pitch changes.
    phase += dt;
    phase -= std::floor(phase);
    out[i] = static_cast<float>(value * note.gain * Level(note.envelope, t, note.seconds));
  }
  return out;
}

void MixInto(Samples& target, const Samples& source, double atSeconds, double gain, bool wrap) {
  const size_t start = static_cast<size_t>(std::lround(std::max(0.0, atSeconds) * SAMPLE_RATE));
  // Wrapping keeps the target's length: with 100 samples, a 20-sample source starting at 90 fills
  // 90 to 99, then 0 to 9. An empty target has no length to wrap in and grows instead.
  if (wrap && !target.empty()) {
    for (size_t i = 0; i < source.size(); ++i)
      target[(start + i) % target.size()] += static_cast<float>(source[i] * gain);
    return;
  }
  if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(source[i] * gain);
}

void Gain(Samples& samples, double gain) {
  for (float& s : samples) s = static_cast<float>(s * gain);
}

void Normalize(Samples& samples, double peak) {
  float highest = 0;
  for (float s : samples) highest = std::max(highest, std::abs(s));
  // Silence is left as it is, since there is no peak to divide by.
  if (highest > 0) Gain(samples, peak / highest);
}

void FadeTail(Samples& samples, double seconds) {
  const size_t n = std::min(samples.size(), static_cast<size_t>(seconds * SAMPLE_RATE));
  for (size_t i = 0; i < n; ++i) {
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by steadily
    // more.
    samples[samples.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
  }
}

}  // namespace game::sound
