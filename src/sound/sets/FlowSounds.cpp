/*
 * Makes the win and failure jingles and two very short interface sounds. Each function returns a
 * finished sample list, Register pairs it with its name, and FLOW hands Register to SoundSet.
 */
#include "sound/Filters.h"
#include "sound/SoundBook.h"
#include "sound/SoundKit.h"

namespace game::sound {
namespace {

Samples Win() {
  Samples s = Jingle({72, 76, 79, 84, 79, 84, 88}, 0.12, 0.5);
  // 0.84 s is seven steps of the 0.12 given to Jingle, one for each of its seven notes.
  MixInto(s, Chime({96, 100, 103}, 0.05, 0.4), 0.72 + 0.12, 0.25);
  return Finish(s, 0.7);
}

Samples Failure() {
  Samples s = Jingle({67, 66, 65, 64, 59}, 0.2, 0.35);
  LowPass(s, 2500);
  return Finish(s, 0.65);
}

Samples UiFocus() {
  // endHz has to be set as well: its default of 440 would make this steady blip glide down from
  // 1700.
  Note n{.startHz = 1700, .endHz = 1700, .seconds = 0.012, .envelope = {0.001, 0.015, 0, 0.01}};
  return Finish(Render(n), 0.3);
}

Samples UiPress() {
  Note n{.wave = Wave::SQUARE,
         .startHz = 660,
         .endHz = 990,
         .seconds = 0.05,
         .duty = 0.3,
         .envelope = {0.001, 0.04, 0, 0.02}};
  Samples s = Render(n);
  LowPass(s, 4000);
  MixInto(s, Hiss(0.01, 2000, 8000, 51, 0.0005, 0.004), 0, 0.5);
  return Finish(s, 0.4);
}

void Register(SoundBook& book) {
  book.Add("win", Win);
  book.Add("failure", Failure);
  book.Add("ui_focus", UiFocus);
  book.Add("ui_press", UiPress);
}

const SoundSet FLOW("flow", Register);

}  // namespace
}  // namespace game::sound
