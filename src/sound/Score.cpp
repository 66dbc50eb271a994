/*
 * Parses the text of each voice into events and mixes their notes into a buffer of the piece's
 * exact length. RenderPiece reads a voice's whole line before playing it, so a bad token throws
 * before that voice sounds. Time is counted in whole eighths and turned into seconds only when a
 * note is placed, so rounding doesn't build up along a line.
 */
#include "sound/Score.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "sound/Instruments.h"

namespace game::sound {
namespace {

struct Event {
  std::vector<int> pitches;  // empty: a rest
  int eighths = 1;
};

std::vector<int> ReadPitches(const std::string& text, Instrument instrument) {
  std::vector<int> pitches;
  if (text == "r") return pitches;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, '+')) {
    if (instrument == Instrument::DRUMS) {
      const std::string drums = "ksh";
      // The position in the string is the drum's number, so "s" gives 1; the order must match the
      // cases in Instruments.
      const size_t which = part.size() == 1 ? drums.find(part[0]) : std::string::npos;
      if (which == std::string::npos) throw std::invalid_argument("unknown drum \"" + part + "\"");
      pitches.push_back(static_cast<int>(which));
    } else {
      pitches.push_back(NoteNumber(part));
    }
  }
  return pitches;
}

std::vector<Event> ReadLine(const Voice& voice) {
  std::vector<Event> events;
  std::stringstream tokens(voice.notes);
  std::string token;
  while (tokens >> token) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("note \"" + token + "\" has no length");
    Event e;
    const char* end = token.data() + token.size();
    // Trailing characters, as in "C4:2x", are refused. So are lengths below 1, because RenderPiece
    // advances by them and a line of zeros would never end.
    if (std::from_chars(token.data() + colon + 1, end, e.eighths).ptr != end || e.eighths < 1) {
      throw std::invalid_argument("bad length in \"" + token + "\"");
    }
    e.pitches = ReadPitches(token.substr(0, colon), voice.instrument);
    events.push_back(e);
  }
  // RenderPiece indexes the line modulo its size, so it needs at least one event.
  if (events.empty()) throw std::invalid_argument("a voice has no notes");
  return events;
}

}  // namespace

int NoteNumber(const std::string& name) {
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note \"" + name + "\"");
  int semitone = steps[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  int octave = 0;
  const char* end = name.data() + name.size();
  if (i >= name.size() || std::from_chars(name.data() + i, end, octave).ptr != end) {
    throw std::invalid_argument("bad note \"" + name + "\"");
  }
  // Octaves start at C: "Bb2" is 12 * 3 + 10 = 46, and "Cb4" is 60 - 1 = 59.
  return 12 * (octave + 1) + semitone;
}

Samples RenderPiece(const Piece& piece) {
  // Half a beat in seconds: 60 / bpm / 2, or 0.25 s at 120 bpm.
  const double eighth = 30.0 / piece.bpm;
  const int totalEighths = piece.bars * piece.beatsPerBar * 2;
  Samples out = Silence(totalEighths * eighth);
  uint32_t seed = 1;
  for (const Voice& voice : piece.voices) {
    const std::vector<Event> line = ReadLine(voice);
    int at = 0;
    for (size_t i = 0; at < totalEighths; i = (i + 1) % line.size()) {
      const Event& e = line[i];
      for (int pitch : e.pitches) {
        // Each pitch takes a new seed, so successive noise hits differ while the whole piece still
        // renders the same each time.
        const Samples note = PlayInstrument(voice.instrument, pitch, e.eighths * eighth, seed++);
        MixInto(out, note, at * eighth, voice.gain, true);
      }
      at += e.eighths;
    }
  }
  return out;
}

}  // namespace game::sound
