/*
 * Builds effects by rendering one or more notes, filtering them and mixing the layers. Most
 * recipes derive their envelope times from the requested length, so a longer effect keeps its
 * shape. The results ring on past that length by the envelope's release. Recipes using noise take
 * a seed, which makes them repeatable.
 */
#include "sound/SoundKit.h"

#include <cstddef>

#include "sound/Filters.h"

namespace game::sound {

Samples Finish(Samples samples, double peak) {
  // Scaling comes first; the fade over the last 10 ms only lowers samples, so none ends up above
  // the peak.
  Normalize(samples, peak);
  FadeTail(samples, 0.01);
  return samples;
}

Samples Thump(double startHz, double endHz, double seconds, double gain) {
  Note n{.startHz = startHz,
         .endHz = endHz,
         .seconds = seconds,
         .gain = gain,
         .envelope = {0.002, seconds * 0.45, 0, seconds * 0.3}};
  return Render(n);
}

Samples Hiss(double seconds, double lowHz, double highHz, uint32_t seed, double attack, double decay) {
  Note n{.wave = Wave::NOISE, .seconds = seconds, .envelope = {attack, decay, 0, decay * 0.5}, .seed = seed};
  Samples s = Render(n);
  BandPass(s, lowHz, highHz);
  return s;
}

Samples Whoosh(double seconds, double startHz, double endHz, uint32_t seed) {
  // Swells to the middle of the swing, then dies away.
  Note n{.wave = Wave::NOISE,
         .seconds = seconds,
         .envelope = {seconds * 0.45, seconds * 0.25, 0, seconds * 0.2},
         .seed = seed};
  Samples s = Render(n);
  HighPass(s, 250);
  // Each sweep is a gentle slope, so running it twice cuts the highs more steeply.
  LowPassSweep(s, startHz, endHz);
  LowPassSweep(s, startHz, endHz);
  return s;
}

Samples Chime(std::initializer_list<double> midi, double spacing, double ring, Wave wave) {
  Samples out;
  double at = 0;
  for (double m : midi) {
    Note n{.wave = wave,
           .startHz = NoteHz(m),
           .endHz = NoteHz(m),
           .seconds = spacing,
           .gain = 0.6,
           .envelope = {0.003, ring, 0.0, ring * 0.5}};
    // Mixing extends the buffer as needed, so a note's ring overlaps the notes after it.
    MixInto(out, Render(n), at);
    // An octave partial, quieter, for the bell colour.
    n.startHz = n.endHz = NoteHz(m + 12);
    n.gain = 0.2;
    n.envelope.decay = ring * 0.5;
    MixInto(out, Render(n), at);
    at += spacing;
  }
  return out;
}

Samples Clang(double baseHz, double seconds, uint32_t seed) {
  Samples out;
  const double partials[] = {1.0, 2.76, 5.40, 8.93};
  const double gains[] = {0.5, 0.3, 0.18, 0.1};
  for (int i = 0; i < 4; ++i) {
    Note n;
    n.startHz = baseHz * partials[i];
    // Each partial sags by half a percent while it sounds.
    n.endHz = n.startHz * 0.995;
    n.seconds = seconds;
    n.gain = gains[i];
    // Over 0.4 s the decays are 0.4, 0.2, 0.13 and 0.1 s, so the upper partials fade first.
    n.envelope = {0.001, seconds / (1 + i), 0, seconds * 0.2};
    MixInto(out, Render(n), 0);
  }
  // A very short noise burst stands for the strike itself.
  MixInto(out, Hiss(0.03, 1500, 9000, seed, 0.001, 0.01), 0, 0.6);
  return out;
}

Samples Jingle(std::initializer_list<double> midi, double noteSeconds, double duty) {
  Samples out;
  double at = 0;
  std::size_t i = 0;
  for (double m : midi) {
    // The last note is held for three note lengths with vibrato, to close the phrase; the others
    // stop at 90% of theirs.
    const bool last = ++i == midi.size();
    Note lead{.wave = Wave::SQUARE,
              .startHz = NoteHz(m),
              .endHz = NoteHz(m),
              .seconds = last ? noteSeconds * 3 : noteSeconds * 0.9,
              .gain = 0.35,
              .duty = duty,
              .vibratoHz = last ? 5.5 : 0,
              .vibratoDepth = last ? 0.15 : 0,
              .envelope = {0.005, 0.25, 0.55, 0.12}};
    MixInto(out, Render(lead), at);
    Note bass{.wave = Wave::TRIANGLE,
              .startHz = NoteHz(m - 24),
              .endHz = NoteHz(m - 24),
              .seconds = lead.seconds,
              .gain = 0.4,
              .envelope = {0.005, 0.3, 0.5, 0.1}};
    MixInto(out, Render(bass), at);
    at += noteSeconds;
  }
  LowPass(out, 6000);
  return out;
}

Samples Rumble(double seconds, double baseHz, uint32_t seed) {
  Note n{.wave = Wave::NOISE, .seconds = seconds, .envelope = {seconds * 0.2, seconds, 0.8, 0.15}, .seed = seed};
  Samples out = Render(n);
  LowPass(out, baseHz * 4);
  LowPass(out, baseHz * 4);
  Note drone{.wave = Wave::SAW,
             .startHz = baseHz,
             .endHz = baseHz * 1.12,
             .seconds = seconds,
             .gain = 0.25,
             .vibratoHz = 9,
             .vibratoDepth = 0.6,
             .envelope = n.envelope};
  Samples grind = Render(drone);
  // The drone is filtered before mixing so that it keeps its own, higher cutoff: at a base of 50
  // Hz, 300 against the noise's 200.
  LowPass(grind, baseHz * 6);
  MixInto(out, grind, 0);
  return out;
}

}  // namespace game::sound
