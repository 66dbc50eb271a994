/*
 * Renders the game's sounds in the test process and checks them against the files the build baked,
 * the names the game uses, and limits on loudness, length and ending. SoundBook::Collect supplies
 * the sounds for the first two tests; the last one works below it, on note names and short pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/SoundNames.h"
#include "sound/BakedSound.h"
#include "sound/Score.h"
#include "sound/SoundBook.h"
#include "sound/WavWriter.h"

namespace {

using game::sound::SoundBook;

std::vector<uint8_t> Baked(const std::string& file) {
  // A file that can't be opened gives an empty vector, so a sound that was never baked shows up as
  // a byte mismatch.
  std::ifstream in(std::filesystem::path(CAVEKEY_BUILD_DIR) / "sounds" / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rendered here, in another process than the build's bake: the same bytes, so a
// build never changes a sound by itself. Each sound is also fit to play: audible,
// never clipping, and ending in silence (effects) or meeting its start (music loops).
TEST(SynthTest, EverySoundIsTheBakedOneAndFitToPlay) {
  const SoundBook book = SoundBook::Collect();
  ASSERT_FALSE(book.Sounds().empty());
  for (const auto& sound : book.Sounds()) {
    SCOPED_TRACE(sound.name);
    const game::sound::Samples samples = sound.render();
    ASSERT_FALSE(samples.empty());
    const auto baked = game::sound::BakedSound::Bake(samples, sound.loop, false);
    EXPECT_EQ(baked.bytes, Baked(sound.name + baked.extension));
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.99f);
    // In a loop the last sample is followed by the first, so their difference is the step heard;
    // an effect just stops, so its last sample has to be near zero.
    if (sound.loop) {
      EXPECT_GT(game::sound::Seconds(samples), 8.0);
      EXPECT_LT(std::abs(samples.back() - samples.front()), 0.1f) << "the loop seam clicks";
    } else {
      EXPECT_LT(game::sound::Seconds(samples), 3.0);
      EXPECT_LT(std::abs(samples.back()), 0.01f) << "ends on a click";
    }
  }
}

TEST(SynthTest, TheGameNamesExactlyTheSoundsThereAre) {
  const SoundBook book = SoundBook::Collect();
  std::set<std::string> made;
  // Insert reports false for a name already in the set, which catches a duplicate the set
  // comparison below would hide.
  for (const auto& sound : book.Sounds()) EXPECT_TRUE(made.insert(sound.name).second) << "twice: " << sound.name;
  const std::set<std::string> named(game::SoundNames::ALL.begin(), game::SoundNames::ALL.end());
  EXPECT_EQ(named, made);
  for (const char* theme : game::SoundNames::LEVEL_THEMES) {
    ASSERT_TRUE(book.Find(theme));
    EXPECT_TRUE(book.Find(theme)->loop) << theme;
  }
  EXPECT_TRUE(book.Find(game::SoundNames::MUSIC_MENU)->loop);
}

TEST(SynthTest, ScoresReadNotesAndRefuseNonsense) {
  // Notes count semitones, twelve to an octave with C4 at 60: F#3 is 48 + 6 = 54 and Bb2 is 36 +
  // 10 = 46.
  EXPECT_EQ(game::sound::NoteNumber("A4"), 69);
  EXPECT_EQ(game::sound::NoteNumber("C4"), 60);
  EXPECT_EQ(game::sound::NoteNumber("F#3"), 54);
  EXPECT_EQ(game::sound::NoteNumber("Bb2"), 46);
  using game::sound::Instrument;
  const struct {
    Instrument instrument;
    const char* notes;
  } bad[] = {
      {Instrument::LEAD, "C4"},    {Instrument::LEAD, "C4:0"}, {Instrument::LEAD, "H4:2"},  {Instrument::LEAD, "C:2"},
      {Instrument::LEAD, "C4:2x"}, {Instrument::DRUMS, "x:1"}, {Instrument::DRUMS, "kk:1"}, {Instrument::BASS, "| |"},
  };
  // The rows in turn: no length, a zero length, an unknown letter, no octave, text after the
  // length, an unknown drum, two drum letters together, and bars without a note.
  for (const auto& b : bad) {
    SCOPED_TRACE(b.notes);
    game::sound::Piece piece;
    piece.bars = 1;
    piece.voices = {{b.instrument, 1, b.notes}};
    EXPECT_THROW(game::sound::RenderPiece(piece), std::invalid_argument);
  }
  // A line shorter than the piece repeats to its end.
  game::sound::Piece piece;
  // Two bars of four beats at 120 a minute take 8 * 0.5 = 4 seconds, so the last beat starts at
  // 3.5.
  piece.bpm = 120;
  piece.bars = 2;
  piece.voices = {{Instrument::PLUCK, 1, "A4:1 r:1"}};
  const auto samples = game::sound::RenderPiece(piece);
  EXPECT_NEAR(game::sound::Seconds(samples), 4.0, 1e-3);
  const size_t lastBeat = static_cast<size_t>(3.5 * game::sound::SAMPLE_RATE);
  EXPECT_GT(std::abs(samples[lastBeat + 100]), 0.01f);
}

}  // namespace
