#pragma once

#include <cstdint>
#include <vector>

namespace game::sound {

constexpr int SAMPLE_RATE = 44100;
using Samples = std::vector<float>;

enum class Wave { SINE, SQUARE, SAW, TRIANGLE, NOISE };

// Attack rises linearly, decay falls exponentially towards the sustain level, and the
// release falls from wherever the note was when it ended. Times in seconds.
struct Envelope {
  double attack = 0.004;
  double decay = 0.08;
  double sustain = 0;
  double release = 0.03;
};

// One oscillator note. The pitch glides exponentially from startHz to endHz over the
// note, so sweeps sound even across octaves.
struct Note {
  Wave wave = Wave::SINE;
  double startHz = 440;
  double endHz = 440;
  // How long the note is held before its release.
  double seconds = 0.1;
  double gain = 1;
  // Pulse width of the square wave.
  double duty = 0.5;
  double vibratoHz = 0;
  // In semitones.
  double vibratoDepth = 0;
  Envelope envelope;
  // Noise only: where the generator starts, so every bake gives the same hiss.
  uint32_t seed = 1;
};

Samples Render(const Note& note);
Samples Silence(double seconds);
double Seconds(const Samples& samples);

// Adds source into target from atSeconds on, growing target as needed; with wrap, the
// part past the end comes round to the start instead (seamless loops).
void MixInto(Samples& target, const Samples& source, double atSeconds, double gain = 1, bool wrap = false);
void Normalize(Samples& samples, double peak);
void Gain(Samples& samples, double gain);
// Fades the last `seconds` down to silence, so nothing ends on a click.
void FadeTail(Samples& samples, double seconds);

// The frequency of a note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

}  // namespace game::sound
