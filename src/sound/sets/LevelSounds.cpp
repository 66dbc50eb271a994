/*
 * Builds the level's effects, such as pickups, doors, a lever and a breaking crate, from short
 * synthesised parts. The recipes mix their layers at offsets given in seconds and end in Finish,
 * which sets the final loudness, so gains inside a recipe matter only relative to each other.
 * Register hands the recipes to the book as functions, to be rendered later.
 */
#include "sound/Filters.h"
#include "sound/SoundBook.h"
#include "sound/SoundKit.h"

namespace game::sound {
namespace {

Samples CrateBreak() {
  Samples s = Hiss(0.3, 200, 2600, 31, 0.001, 0.08);
  // Splinters: short cracks scattered over the break.
  const double cracks[] = {0.0, 0.035, 0.07, 0.12, 0.19};
  // Each crack takes the next seed, 32 to 36, so no two share the same noise.
  uint32_t seed = 32;
  for (double at : cracks) MixInto(s, Hiss(0.015, 1200, 7000, seed++, 0.0005, 0.008), at, 0.8);
  MixInto(s, Thump(210, 110, 0.12), 0, 0.8);
  MixInto(s, Thump(160, 90, 0.1), 0.06, 0.6);
  return Finish(s, 0.75);
}

Samples CoinBurst() {
  Samples s = Chime({84, 88, 91, 86, 93}, 0.045, 0.12);
  MixInto(s, Hiss(0.06, 2500, 9000, 33, 0.001, 0.03), 0, 0.3);
  return Finish(s, 0.55);
}

Samples CoinPickup() {
  // The classic two-note ting: a quick grace note up to a short ringing one.
  Samples s;
  const double notes[] = {83, 88};
  const double lengths[] = {0.06, 0.16};
  double at = 0;
  for (int i = 0; i < 2; ++i) {
    Note n{.wave = Wave::SQUARE,
           .startHz = NoteHz(notes[i]),
           .endHz = NoteHz(notes[i]),
           .seconds = lengths[i],
           .gain = 0.4,
           .envelope = {0.002, 0.12, 0.25, 0.04}};
    MixInto(s, Render(n), at);
    // Advances by the grace note's length, so the notes start at 0 and 0.06 s; the second enters
    // as the first begins its release.
    at += lengths[0];
  }
  HighPass(s, 500);
  LowPass(s, 7000);
  return Finish(s, 0.5);
}

Samples ChestOpen() {
  // The lid creaks up, then the treasure glints.
  Note creak{.wave = Wave::SAW,
             .startHz = 95,
             .endHz = 140,
             .seconds = 0.35,
             .gain = 0.4,
             .vibratoHz = 14,
             .vibratoDepth = 1.5,
             .envelope = {0.05, 0.3, 0.6, 0.08}};
  Samples s = Render(creak);
  // Only the creak is band-limited: the thump mixed in next falls from 130 to 70 Hz and would be
  // largely cut by the 300 Hz edge.
  BandPass(s, 300, 1800);
  MixInto(s, Thump(130, 70, 0.1), 0.35, 0.8);
  MixInto(s, Chime({79, 83, 86, 91}, 0.07, 0.3), 0.42, 0.7);
  return Finish(s, 0.65);
}

Samples KeyPickup() {
  Samples s = Chime({84, 88, 91, 96}, 0.08, 0.35, Wave::TRIANGLE);
  MixInto(s, Clang(1900, 0.2, 34), 0, 0.2);
  return Finish(s, 0.6);
}

Samples Lever() {
  Samples s = Hiss(0.02, 900, 6000, 35, 0.0005, 0.01);
  MixInto(s, Thump(300, 160, 0.05, 0.7), 0);
  MixInto(s, Hiss(0.02, 600, 5000, 36, 0.0005, 0.012), 0.14, 0.9);
  MixInto(s, Clang(440, 0.15, 37), 0.14, 0.4);
  return Finish(s, 0.6);
}

Samples DoorRise() {
  Samples s = Rumble(1.4, 55, 38);
  // A chain clinks as it winds.
  for (int i = 0; i < 7; ++i) MixInto(s, Clang(1100 + 40 * (i % 3), 0.06, 39u + i), 0.1 + 0.18 * i, 0.15);
  // The last clink starts at 0.1 + 0.18 * 6 = 1.18 s, so the thump follows them all, just before
  // the 1.4 s rumble ends.
  MixInto(s, Thump(90, 40, 0.2), 1.35, 0.9);
  return Finish(s, 0.6);
}

Samples CaveDoorOpen() {
  Samples s = Rumble(1.6, 40, 41);
  // Starts 0.1 s before the rumble's 1.6 s are up and outlasts it, so MixInto lengthens the sound.
  MixInto(s, Thump(70, 30, 0.4), 1.5, 1.0);
  MixInto(s, Chime({72, 76, 79, 84}, 0.12, 0.5), 0.6, 0.5);
  return Finish(s, 0.7);
}

Samples HealthPickup() {
  Samples s = Chime({72, 76, 79, 84, 88}, 0.06, 0.25, Wave::TRIANGLE);
  return Finish(s, 0.6);
}

Samples BowPickup() {
  Note twang{.wave = Wave::TRIANGLE,
             .startHz = 220,
             .endHz = 200,
             .seconds = 0.25,
             .vibratoHz = 24,
             .vibratoDepth = 0.4,
             .envelope = {0.001, 0.15, 0, 0.08}};
  Samples s = Render(twang);
  MixInto(s, Chime({76, 81, 88}, 0.08, 0.3), 0.08, 0.7);
  return Finish(s, 0.6);
}

// A flag run up its pole: the rope's whoosh, then a bright rising call.
Samples Checkpoint() {
  Samples s = Whoosh(0.35, 500, 2400, 38);
  MixInto(s, Chime({79, 84, 88, 91}, 0.07, 0.4, Wave::TRIANGLE), 0.18, 0.8);
  return Finish(s, 0.6);
}

// A hidden place gives way: crumbling grit, then a soft, curious phrase.
Samples Secret() {
  Samples s = Hiss(0.25, 300, 3200, 39, 0.002, 0.12);
  MixInto(s, Chime({74, 81, 78, 86}, 0.09, 0.45, Wave::SINE), 0.1, 0.7);
  return Finish(s, 0.55);
}

// Each name becomes a file name and an index entry, so it must be unique across all sets, and a
// rename changes both.
void Register(SoundBook& book) {
  book.Add("crate_break", CrateBreak);
  book.Add("coin_burst", CoinBurst);
  book.Add("coin_pickup", CoinPickup);
  book.Add("chest_open", ChestOpen);
  book.Add("key_pickup", KeyPickup);
  book.Add("lever", Lever);
  book.Add("door_rise", DoorRise);
  book.Add("cave_door_open", CaveDoorOpen);
  book.Add("health_pickup", HealthPickup);
  book.Add("bow_pickup", BowPickup);
  book.Add("checkpoint", Checkpoint);
  book.Add("secret", Secret);
}

// Constructed during static initialisation, so the set is registered before main collects the
// book.
const SoundSet LEVEL("level", Register);

}  // namespace
}  // namespace game::sound
