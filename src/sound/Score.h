#pragma once

#include <string>
#include <vector>

#include "sound/Synth.h"

namespace game::sound {

enum class Instrument { LEAD, BASS, PAD, PLUCK, BELL, DRUMS };

// One line of a piece. Notes are written as space-separated tokens NAME:LENGTH, the
// length in eighth notes: "C4:2" (a quarter-note C4), "F#3:1", "Bb2:4", chords joined
// with '+' ("A3+C4+E4:8"), "r:2" for a rest. Drums use k (kick), s (snare) and h (hat),
// also joined with '+'. '|' marks bars for the reader and is skipped. A line shorter
// than the piece repeats until the piece ends.
struct Voice {
  Instrument instrument = Instrument::LEAD;
  double gain = 1;
  std::string notes;
};

struct Piece {
  double bpm = 120;
  int bars = 8;
  int beatsPerBar = 4;
  std::vector<Voice> voices;
};

// Renders the piece as one seamless loop: notes ringing past the end come round to
// the start. Throws std::invalid_argument on a token it can't read.
Samples RenderPiece(const Piece& piece);
// "C4" -> 60; throws std::invalid_argument.
int NoteNumber(const std::string& name);

}  // namespace game::sound
