/*
 * Writes four pieces of music as text scores and offers them to the sound book by name. Each theme
 * function fills a Piece with a tempo, a bar count and voices, and RenderPiece turns it into
 * samples. Mastered then brings the result to a common level. Register wraps these steps in one
 * function per theme, and the MUSIC object at the end hands Register to a SoundSet.
 */
#include "sound/Score.h"
#include "sound/SoundBook.h"
#include "sound/SoundKit.h"

namespace game::sound {
namespace {

using I = Instrument;

// The menus: slow and warm, A minor turning to its relative major.
Samples MenuTheme() {
  Piece p;
  p.bpm = 84;
  p.bars = 8;
  // A voice is an instrument, its level in the mix and its notes: + joins the tones of a chord,
  // the number after a colon is a length, and | parts the bars. Lengths count half beats, so each
  // bar here must add up to 8, as the bell's 4 + 2 + 2 does.
  p.voices = {
      {I::PAD, 0.8,
       "A3+C4+E4:8 | F3+A3+C4:8 | G3+C4+E4:8 | G3+B3+D4:8 | A3+C4+E4:8 | F3+A3+C4:8 | G3+B3+D4:8 | G#3+B3+E4:8"},
      {I::BASS, 0.7, "A2:4 A2:4 | F2:4 F2:4 | C3:4 C3:4 | G2:4 G2:4 | A2:4 A2:4 | F2:4 F2:4 | G2:4 G2:4 | E2:4 E2:4"},
      {I::PLUCK, 0.35,
       "A4:1 C5:1 E5:1 C5:1 A4:1 C5:1 E5:1 C5:1 | F4:1 A4:1 C5:1 A4:1 F4:1 A4:1 C5:1 A4:1 |"
       " G4:1 C5:1 E5:1 C5:1 G4:1 C5:1 E5:1 C5:1 | G4:1 B4:1 D5:1 B4:1 G4:1 B4:1 D5:1 B4:1 |"
       " A4:1 C5:1 E5:1 C5:1 A4:1 C5:1 E5:1 C5:1 | F4:1 A4:1 C5:1 A4:1 F4:1 A4:1 C5:1 A4:1 |"
       " G4:1 B4:1 D5:1 B4:1 G4:1 B4:1 D5:1 B4:1 | G#4:1 B4:1 E5:1 B4:1 G#4:1 B4:1 E5:1 B4:1"},
      {I::BELL, 0.9,
       "E5:4 D5:2 C5:2 | A4:8 | G4:4 C5:2 E5:2 | D5:8 | E5:4 G5:2 E5:2 | F5:4 E5:2 C5:2 | D5:4 B4:4 | B4:8"},
  };
  return RenderPiece(p);
}

// The day hills: bright and driving, C major.
Samples HillsTheme() {
  Piece p;
  p.bpm = 132;
  p.bars = 8;
  p.voices = {
      {I::DRUMS, 0.55, "k:1 h:1 s:1 h:1 k:1 k:1 s:1 h:1"},
      {I::BASS, 0.7,
       "C3:1 C3:1 C4:1 C3:1 C3:1 C4:1 C3:1 C4:1 | G2:1 G2:1 G3:1 G2:1 G2:1 G3:1 G2:1 G3:1 |"
       " A2:1 A2:1 A3:1 A2:1 A2:1 A3:1 A2:1 A3:1 | F2:1 F2:1 F3:1 F2:1 F2:1 F3:1 F2:1 F3:1 |"
       " C3:1 C3:1 C4:1 C3:1 C3:1 C4:1 C3:1 C4:1 | G2:1 G2:1 G3:1 G2:1 G2:1 G3:1 G2:1 G3:1 |"
       " F2:1 F2:1 F3:1 F2:1 F2:1 F3:1 F2:1 F3:1 | G2:1 G2:1 G3:1 G2:1 G2:1 G3:1 B2:1 D3:1"},
      {I::PAD, 0.45,
       "E4+G4+C5:8 | D4+G4+B4:8 | E4+A4+C5:8 | F4+A4+C5:8 | E4+G4+C5:8 | D4+G4+B4:8 | F4+A4+C5:8 | D4+G4+B4:8"},
      {I::LEAD, 0.8,
       "E5:2 G5:2 C6:2 G5:2 | B5:3 A5:1 G5:4 | A5:2 C6:2 E6:2 C6:2 | A5:6 G5:2 |"
       " E5:2 G5:2 C6:2 E6:2 | D6:4 B5:4 | C6:2 A5:2 F5:2 A5:2 | G5:6 r:2"},
  };
  return RenderPiece(p);
}

// The dusk road: an evening walk in three time, E minor, the lanterns' plucked
// arpeggios under a singing line that leans on the dominant at the end of the loop.
Samples DuskTheme() {
  Piece p;
  p.bpm = 96;
  p.bars = 8;
  // Three beats make bars of 6 half beats in every voice, such as the drums' 2 + 1 + 1 + 1 + 1.
  // Eight of them are 24 beats, 15 seconds at 96 a minute.
  p.beatsPerBar = 3;
  p.voices = {
      {I::DRUMS, 0.35, "k:2 h:1 h:1 s:1 h:1"},
      {I::BASS, 0.75,
       "E2:4 B2:2 | C2:4 G2:2 | D2:4 A2:2 | B1:4 F#2:2 | C2:4 G2:2 | A1:4 E2:2 | B1:4 F#2:2 | B1:2 D#2:2 F#2:2"},
      {I::PAD, 0.5,
       "E3+G3+B3:6 | C3+E3+G3:6 | D3+F#3+A3:6 | B2+D3+F#3:6 | C3+E3+G3:6 | A2+C3+E3:6 | B2+D#3+F#3:6 |"
       " B2+D#3+A3:6"},
      {I::PLUCK, 0.32,
       "E4:1 G4:1 B4:1 E5:1 B4:1 G4:1 | C4:1 E4:1 G4:1 C5:1 G4:1 E4:1 | D4:1 F#4:1 A4:1 D5:1 A4:1 F#4:1 |"
       " B3:1 D4:1 F#4:1 B4:1 F#4:1 D4:1 | C4:1 E4:1 G4:1 C5:1 G4:1 E4:1 | A3:1 C4:1 E4:1 A4:1 E4:1 C4:1 |"
       " B3:1 D#4:1 F#4:1 B4:1 F#4:1 D#4:1 | B3:1 D#4:1 A4:1 B4:1 A4:1 F#4:1"},
      {I::LEAD, 0.55,
       "B4:3 A4:1 G4:2 | E4:2 G4:2 C5:2 | A4:4 F#4:2 | D5:3 C#5:1 B4:2 | E5:3 D5:1 C5:2 | C5:2 B4:2 A4:2 |"
       " B4:2 D#5:2 F#5:2 | A5:3 F#5:1 D#5:2"},
  };
  return RenderPiece(p);
}

// The caves: D minor, sparse and echoing.
Samples CaveTheme() {
  Piece p;
  p.bpm = 100;
  p.bars = 8;
  // Only the bell writes all eight bars of p.bars; bass, pad and pluck write four and the drums
  // one, lengths that divide eight evenly.
  p.voices = {
      {I::DRUMS, 0.4, "k:2 h:1 h:1 k:1 h:1 s:1 h:1"},
      {I::BASS, 0.75, "D2:6 D2:2 | Bb1:6 Bb1:2 | C2:6 C2:2 | A1:6 A1:2"},
      {I::PAD, 0.6, "D3+F3+A3:8 | Bb2+D3+F3:8 | C3+E3+G3:8 | A2+C#3+E3:8"},
      {I::PLUCK, 0.3,
       "D4:1 A4:1 F4:1 A4:1 D5:1 A4:1 F4:1 A4:1 | Bb3:1 F4:1 D4:1 F4:1 Bb4:1 F4:1 D4:1 F4:1 |"
       " C4:1 G4:1 E4:1 G4:1 C5:1 G4:1 E4:1 G4:1 | A3:1 E4:1 C#4:1 E4:1 A4:1 E4:1 C#4:1 E4:1"},
      {I::BELL, 0.8, "r:8 | r:4 F5:2 E5:2 | D5:8 | C#5:8 | r:8 | r:4 A5:2 G5:2 | F5:4 E5:4 | E5:8"},
  };
  return RenderPiece(p);
}

// Takes the samples by value, so they can be changed in place and moved out by the return.
Samples Mastered(Samples s) {
  // Music sits under the effects.
  Normalize(s, 0.5);
  return s;
}

// The book gets functions, not samples, so nothing is rendered here; a theme is made when its
// function is called. The end-to-end tests look for these names in the audio record.
void Register(SoundBook& book) {
  book.Add(
      "music_menu", [] { return Mastered(MenuTheme()); }, true);
  book.Add(
      "music_hills", [] { return Mastered(HillsTheme()); }, true);
  book.Add(
      "music_dusk", [] { return Mastered(DuskTheme()); }, true);
  book.Add(
      "music_cave", [] { return Mastered(CaveTheme()); }, true);
}

const SoundSet MUSIC("music", Register);

}  // namespace
}  // namespace game::sound
