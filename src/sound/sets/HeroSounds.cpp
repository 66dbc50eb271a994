/*
 * Synthesises the hero's movement, weapon and injury sounds. The voiced ones render a Note first,
 * filter it where it is too harsh, and then mix noise or thumps on top before Finish. Register
 * ties the functions to their names, and HERO hands it to SoundSet.
 */
#include "sound/Filters.h"
#include "sound/SoundBook.h"
#include "sound/SoundKit.h"

namespace game::sound {
namespace {

Samples Footstep() {
  Samples s = Hiss(0.05, 150, 1400, 11, 0.001, 0.025);
  MixInto(s, Thump(140, 70, 0.05, 0.8), 0);
  return Finish(s, 0.5);
}

Samples Jump() {
  // The pitch climbs from 210 to 640 Hz, about 1.6 octaves, within the 0.14 s hold. The sustain of
  // 0.3 keeps the top of the climb audible after the decay.
  Note n{.wave = Wave::SQUARE,
         .startHz = 210,
         .endHz = 640,
         .seconds = 0.14,
         .gain = 0.5,
         .duty = 0.25,
         .envelope = {0.004, 0.12, 0.3, 0.04}};
  Samples s = Render(n);
  // Filtered before the hiss is mixed in, so the cut dulls the square wave's harmonics and leaves
  // the noise as it is.
  LowPass(s, 3500);
  MixInto(s, Hiss(0.06, 400, 3000, 12, 0.002, 0.03), 0, 0.4);
  return Finish(s, 0.55);
}

Samples Land() {
  Samples s = Thump(110, 45, 0.12);
  MixInto(s, Hiss(0.1, 100, 900, 13, 0.001, 0.04), 0, 0.9);
  return Finish(s, 0.7);
}

Samples SwordSwing() {
  Samples s = Whoosh(0.22, 700, 4200, 14);
  return Finish(s, 0.6);
}

Samples BowShot() {
  // The string lets go: a low twang and the arrow's hiss leaving.
  Note twang{.wave = Wave::TRIANGLE,
             .startHz = 190,
             .endHz = 150,
             .seconds = 0.18,
             .vibratoHz = 30,
             .vibratoDepth = 0.5,
             .envelope = {0.001, 0.07, 0, 0.05}};
  Samples s = Render(twang);
  // The arrow starts 10 ms after the string, well inside the twang's 0.18 s hold, so the two are
  // heard as one shot.
  MixInto(s, Whoosh(0.16, 2500, 900, 15), 0.01, 0.6);
  return Finish(s, 0.6);
}

Samples HeroHurt() {
  // At 28 Hz the 0.16 s hold has room for about four and a half vibrato cycles, which makes the
  // falling pitch tremble.
  Note n{.wave = Wave::SQUARE,
         .startHz = 520,
         .endHz = 230,
         .seconds = 0.16,
         .gain = 0.5,
         .duty = 0.4,
         .vibratoHz = 28,
         .vibratoDepth = 0.8,
         .envelope = {0.003, 0.12, 0.2, 0.05}};
  Samples s = Render(n);
  LowPass(s, 2800);
  MixInto(s, Hiss(0.05, 500, 5000, 16, 0.001, 0.02), 0, 0.5);
  return Finish(s, 0.65);
}

Samples HeroDeath() {
  // A long falling cry and the body hitting the ground; no melody, so the failure
  // jingle that follows never clashes with it.
  Note cry{.wave = Wave::SQUARE,
           .startHz = 620,
           .endHz = 140,
           .seconds = 0.42,
           .gain = 0.5,
           .duty = 0.35,
           .vibratoHz = 16,
           .vibratoDepth = 0.9,
           .envelope = {0.004, 0.3, 0.4, 0.08}};
  Samples s = Render(cry);
  LowPass(s, 2200);
  // Both ground layers start at 0.38 s, shortly before the cry's 0.42 s hold ends, so there is no
  // gap between voice and impact. Move the two times together if the cry's length changes.
  MixInto(s, Thump(95, 35, 0.3), 0.38, 1.0);
  MixInto(s, Hiss(0.18, 80, 900, 17, 0.002, 0.08), 0.38, 0.6);
  return Finish(s, 0.65);
}

void Register(SoundBook& book) {
  book.Add("footstep", Footstep);
  book.Add("jump", Jump);
  book.Add("land", Land);
  book.Add("sword_swing", SwordSwing);
  book.Add("bow_shot", BowShot);
  book.Add("hero_hurt", HeroHurt);
  book.Add("hero_death", HeroDeath);
}

const SoundSet HERO("hero", Register);

}  // namespace
}  // namespace game::sound
