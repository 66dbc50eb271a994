/*
 * Builds the fight effects by layering thumps, clangs, noise and grunts with MixInto, then passing
 * the mix through Finish. Register lists them under the names that also become their WAV file
 * names, and COMBAT hands Register to SoundSet.
 */
#include "sound/Filters.h"
#include "sound/SoundBook.h"
#include "sound/SoundKit.h"

namespace game::sound {
namespace {

Samples SwordHit() {
  Samples s = Clang(620, 0.28, 21);
  MixInto(s, Thump(180, 90, 0.06, 0.6), 0);
  return Finish(s, 0.7);
}

Samples ArrowHit() {
  Samples s = Thump(320, 120, 0.07);
  MixInto(s, Hiss(0.03, 800, 6000, 22, 0.001, 0.012), 0, 0.7);
  return Finish(s, 0.6);
}

// A gruff, buzzing grunt; pitch sets who it is.
Samples Grunt(double startHz, double endHz, double seconds, uint32_t seed) {
  // Decay and release scale with the length, so short and long grunts keep the same shape: at 0.5
  // s they are 0.4 s and 0.2 s.
  Note n{.wave = Wave::SAW,
         .startHz = startHz,
         .endHz = endHz,
         .seconds = seconds,
         .gain = 0.5,
         .vibratoHz = 22,
         .vibratoDepth = 0.7,
         .envelope = {0.01, seconds * 0.8, 0.3, seconds * 0.4}};
  Samples s = Render(n);
  LowPass(s, 1600);
  LowPass(s, 2400);
  MixInto(s, Hiss(0.04, 300, 3000, seed, 0.001, 0.02), 0, 0.4);
  return s;
}

Samples EnemyHurt() { return Finish(Grunt(260, 170, 0.16, 23), 0.65); }

Samples EnemyDeath() {
  Samples s = Grunt(240, 70, 0.5, 24);
  // The thump and the low noise enter at 0.35 s, before the grunt's 0.5 s hold is over, so the
  // fall overlaps the voice.
  MixInto(s, Thump(80, 35, 0.25), 0.35, 0.9);
  MixInto(s, Hiss(0.2, 80, 700, 25, 0.005, 0.1), 0.35, 0.5);
  return Finish(s, 0.7);
}

void Register(SoundBook& book) {
  book.Add("sword_hit", SwordHit);
  book.Add("arrow_hit", ArrowHit);
  book.Add("enemy_hurt", EnemyHurt);
  book.Add("enemy_death", EnemyDeath);
}

const SoundSet COMBAT("combat", Register);

}  // namespace
}  // namespace game::sound
