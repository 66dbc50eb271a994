/*
 * Tests music that is read from its file while it plays, next to short effects held in memory.
 * Each test writes WAV files and an index into a temporary folder, loads a bank from it and plays
 * the theme through a mixer. PlayMusic opens the file and does the first read, FillStreams reads
 * further ahead, and Mix uses up what was read. The game's frame therefore has to keep calling
 * FillStreams, and the tests also cover what happens when it does not, or when the file goes
 * missing or is cut.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavReader.h"

namespace {

using platform::AudioBus;
using platform::Mixer;
using platform::MusicStream;
using platform::SoundBank;
using platform::SoundClip;
using platform::WavReader;

// Writes the low byte first, as WAV requires: 16 in four bytes becomes 10 00 00 00 in hex.
void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

// A folder with a long stereo theme and a short effect, and their index.
class MusicStreamTest : public testing::Test {
 protected:
  // About 97.7 mix blocks of 1024 frames, long enough that the theme has to be read in many
  // pieces.
  static constexpr size_t THEME_FRAMES = 100000;

  void SetUp() override {
    std::filesystem::create_directories(dir);
    WriteWav("theme.wav", THEME_FRAMES, 2);
    WriteWav("hit.wav", 500, 1);
    std::ofstream(dir / "sounds.json") << R"({"sounds": [{"name": "theme", "file": "theme.wav", "loop": true},
        {"name": "hit", "file": "hit.wav", "loop": false}]})";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void WriteWav(const std::string& name, size_t frames, uint16_t channels) {
    std::ofstream out(dir / name, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(frames * channels * 2);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for
    // the data chunk's head, then the samples. The whole header is 44 bytes.
    Put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, 44100, 4);
    Put(out, 44100u * channels * 2, 4);
    Put(out, channels * 2u, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, bytes, 4);
    // Neighbouring samples differ widely, so a read from the wrong place shows up. Values run from
    // 5000 to 44999, and those from 32768 up read back as negative.
    for (size_t i = 0; i < frames * channels; ++i) Put(out, static_cast<uint16_t>((i * 7919) % 40000 + 5000), 2);
  }

  // The process id keeps test programs running at the same time out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("cavekey-music-" + std::to_string(::getpid()));
};

// Streamed from its file, a theme sounds exactly as it does held whole, across the loop
// seam and at another device rate; while the game's frame does not read on, it goes
// silent rather than wrong, and picks up again in time.
TEST_F(MusicStreamTest, PlaysAsTheWholeClipWouldAndOnlyWhatItRead) {
  SoundBank bank;
  ASSERT_TRUE(bank.Load(dir).empty());
  const SoundClip* streamed = bank.Find("theme");
  ASSERT_TRUE(streamed && streamed->stream);
  EXPECT_TRUE(streamed->samples.empty()) << "music is not held";
  EXPECT_EQ(streamed->stream->frames, THEME_FRAMES);
  EXPECT_EQ(bank.Find("hit")->samples.size(), 500u) << "effects are";
  std::string error;
  std::optional<SoundClip> whole = WavReader::ReadFile((dir / "theme.wav").string(), &error);
  ASSERT_TRUE(whole) << error;
  // Looping comes from the index, not from the WAV, so the clip read directly has to be given it
  // by hand.
  whole->loop = true;

  constexpr int BLOCK = 1024;
  for (const int rate : {44100, 48000}) {
    SCOPED_TRACE(rate);
    Mixer fromFile(rate);
    Mixer fromMemory(rate);
    ASSERT_TRUE(fromFile.PlayMusic(streamed, 0, &error)) << error;
    ASSERT_TRUE(fromMemory.PlayMusic(&*whole, 0));
    std::vector<float> a(2 * BLOCK);
    std::vector<float> b(2 * BLOCK);
    float worst = 0;
    // Past the end of the file and round again.
    for (int block = 0; block < 130; ++block) {
      // Fills before each mix, so the stream always has enough to play. Skipping it leads to the
      // silence tested further down.
      fromFile.FillStreams();
      fromFile.Mix(a.data(), BLOCK);
      fromMemory.Mix(b.data(), BLOCK);
      for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    }
    EXPECT_LT(worst, 1e-4f);
  }

  Mixer starved;
  ASSERT_TRUE(starved.PlayMusic(streamed, 0, &error)) << error;
  std::vector<float> out(2 * BLOCK);
  // Counts in mix blocks of 1024 what the stream may hold ahead; MusicStream::BLOCK is its own
  // read size, not the local constant. Mixing three blocks beyond that must run dry.
  const int ahead = static_cast<int>((MusicStream::CAPACITY - MusicStream::BLOCK) / BLOCK);
  for (int block = 0; block < ahead + 3; ++block) starved.Mix(out.data(), BLOCK);
  // Each Mix overwrites the buffer, so only the last block is looked at.
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f) << "past what was read: silence";
  starved.FillStreams();
  starved.Mix(out.data(), BLOCK);
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.0f);
}

TEST_F(MusicStreamTest, ASilentBankKeepsNamesOnlyAndAMissingFileIsSaid) {
  SoundBank silent;
  // With false as the second argument the bank knows the names but has neither samples nor a
  // stream.
  ASSERT_TRUE(silent.Load(dir, false).empty());
  ASSERT_TRUE(silent.Find("theme") && silent.Find("hit"));
  EXPECT_FALSE(silent.Find("theme")->stream);
  EXPECT_TRUE(silent.Find("hit")->samples.empty());

  SoundBank bank;
  ASSERT_TRUE(bank.Load(dir).empty());
  // Removed after loading. The bank keeps only the file's layout, so the fault comes out when
  // PlayMusic opens the file, and no voice is added.
  std::filesystem::remove(dir / "theme.wav");
  Mixer mixer;
  std::string error;
  EXPECT_FALSE(mixer.PlayMusic(bank.Find("theme"), 0, &error));
  EXPECT_NE(error.find("theme.wav: cannot be opened"), std::string::npos) << error;
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

// A theme whose file is cut short while it plays: the frame that meets the cut says so,
// once, and the music goes silent rather than wrong.
TEST_F(MusicStreamTest, AFileCutShortWhilePlayingIsSaidOnce) {
  SoundBank bank;
  ASSERT_TRUE(bank.Load(dir).empty());
  Mixer mixer;
  std::string error;
  ASSERT_TRUE(mixer.PlayMusic(bank.Find("theme"), 0, &error)) << error;
  const std::filesystem::path file = dir / "theme.wav";
  // The file shrinks from 400044 bytes to 200022, which leaves about 49990 frames. The theme meets
  // the cut after some 49 of the 200 blocks.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  constexpr int BLOCK = 1024;
  std::vector<float> out(2 * BLOCK);
  int faults = 0;
  for (int block = 0; block < 200; ++block) {
    mixer.Mix(out.data(), BLOCK);
    // Empty on each round, so a message can only come from this call. FillStreams returns true
    // again once the fault has been told.
    std::string why;
    if (!mixer.FillStreams(&why)) {
      ++faults;
      EXPECT_EQ(why, file.string() + ": cannot be read");
    }
  }
  EXPECT_EQ(faults, 1);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f) << "past the cut: silence";
  EXPECT_EQ(mixer.voiceCount(), 1u) << "the theme keeps its place, silent";

  // Cut before the first read: the theme cannot start.
  Mixer later;
  // 60 bytes leave the 44 of the header and 4 stereo frames, far less than the first read asks
  // for.
  std::filesystem::resize_file(file, 60);
  EXPECT_FALSE(later.PlayMusic(bank.Find("theme"), 0, &error));
  EXPECT_EQ(error, file.string() + ": cannot be read");
  EXPECT_EQ(later.voiceCount(), 0u);
}

}  // namespace
