/*
 * Builds each instrument from synthesised notes, layered and darkened where the timbre calls for
 * it. PlayInstrument turns the note number into a frequency and hands it to the matching recipe.
 * The recipes keep no state, so the same arguments give the same samples.
 */
#include "sound/Instruments.h"

#include "sound/Filters.h"
#include "sound/SoundKit.h"

namespace game::sound {
namespace {

// The note is held for 92% of its slot, so repeated notes stay distinct, and only notes longer
// than 0.4 s get vibrato.
Samples Lead(double hz, double seconds) {
  Note n{.wave = Wave::SQUARE,
         .startHz = hz,
         .endHz = hz,
         .seconds = seconds * 0.92,
         .gain = 0.3,
         .duty = 0.25,
         .vibratoHz = 5,
         .vibratoDepth = seconds > 0.4 ? 0.12 : 0,
         .envelope = {0.01, 0.2, 0.6, 0.08}};
  Samples s = Render(n);
  LowPass(s, 3200);
  return s;
}

Samples Bass(double hz, double seconds) {
  Note n{.wave = Wave::TRIANGLE,
         .startHz = hz,
         .endHz = hz,
         .seconds = seconds * 0.9,
         .gain = 0.55,
         .envelope = {0.005, 0.3, 0.7, 0.05}};
  Samples s = Render(n);
  // The copy keeps pitch, length and envelope, so the faint square layer starts and fades exactly
  // with the triangle and adds overtones to it.
  Note edge = n;
  edge.wave = Wave::SQUARE;
  edge.gain = 0.08;
  MixInto(s, Render(edge), 0);
  LowPass(s, 1200);
  return s;
}

Samples Pad(double hz, double seconds) {
  Samples s;
  // Two saws 0.4% either side of the pitch drift in and out of phase: at 250 Hz they sound at 249
  // and 251 and beat twice a second.
  for (double detune : {0.996, 1.004}) {
    Note n{.wave = Wave::SAW,
           .startHz = hz * detune,
           .endHz = hz * detune,
           .seconds = seconds,
           .gain = 0.14,
           .envelope = {0.25, 0.6, 0.7, 0.5}};
    MixInto(s, Render(n), 0);
  }
  LowPass(s, 900);
  LowPass(s, 1400);
  return s;
}

Samples Pluck(double hz, double seconds) {
  Note n{.wave = Wave::TRIANGLE,
         .startHz = hz,
         .endHz = hz,
         .seconds = seconds,
         .gain = 0.35,
         .envelope = {0.002, 0.12, 0.1, 0.1}};
  return Render(n);
}

Samples Bell(double hz, double seconds) {
  Samples s;
  const double partials[] = {1, 2, 3.01};
  const double gains[] = {0.3, 0.12, 0.05};
  for (int i = 0; i < 3; ++i) {
    Note n{.startHz = hz * partials[i],
           .endHz = hz * partials[i],
           .seconds = seconds,
           .gain = gains[i],
           .envelope = {0.003, 0.5 / (1 + i), 0, 0.3}};
    MixInto(s, Render(n), 0);
  }
  return s;
}

Samples Drum(int which, uint32_t seed) {
  switch (which) {
    case 0:
      return Thump(150, 45, 0.12, 0.9);
    case 1: {
      Samples s = Hiss(0.12, 400, 6000, seed, 0.001, 0.05);
      // The short pitched thump gives the noise burst a body.
      MixInto(s, Thump(220, 160, 0.06, 0.5), 0);
      return s;
    }
    default:
      return Hiss(0.03, 5000, 12000, seed, 0.001, 0.012);
  }
}

}  // namespace

Samples PlayInstrument(Instrument instrument, int midi, double seconds, uint32_t seed) {
  const double hz = NoteHz(midi);
  switch (instrument) {
    case Instrument::LEAD:
      return Lead(hz, seconds);
    case Instrument::BASS:
      return Bass(hz, seconds);
    case Instrument::PAD:
      return Pad(hz, seconds);
    case Instrument::PLUCK:
      return Pluck(hz, seconds);
    case Instrument::BELL:
      return Bell(hz, seconds);
    case Instrument::DRUMS:
      // Here midi picks the drum and isn't a pitch; a hit's length is fixed by its recipe, so
      // seconds isn't passed on.
      return Drum(midi, seed);
  }
  return {};
}

}  // namespace game::sound
