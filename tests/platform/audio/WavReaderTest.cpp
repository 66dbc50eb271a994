/*
 * Tests the reader that turns WAV bytes or files into mono 16-bit clips. The helpers build a file
 * in memory from a Format and sample bytes, so a test can change one header field or cut the end
 * off and see what the reader does. Good input must give exact samples, and bad input must give no
 * clip and a reason in error. Decode works on bytes in memory and ReadFile on a path, and the last
 * test holds the two to the same result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/WavReader.h"

namespace {

using platform::WavReader;

// Low byte first, the order in which WAV stores its numbers.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Chunk names are four bytes with no terminator.
void Tag(std::vector<uint8_t>& out, const char* four) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(four[i]));
}

// The defaults describe a plain 16-bit mono file the reader accepts, so a test changes just the
// field it is about.
struct Format {
  uint16_t encoding = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
};

// A WAV file with an extra chunk before the sample bytes, as editors write them.
std::vector<uint8_t> WavOf(const std::vector<uint8_t>& data, Format f) {
  std::vector<uint8_t> body;
  Tag(body, "WAVE");
  Tag(body, "fmt ");
  Put(body, 16, 4);
  Put(body, f.encoding, 2);
  Put(body, f.channels, 2);
  Put(body, f.rate, 4);
  // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
  Put(body, f.rate * f.channels * f.bits / 8u, 4);
  Put(body, f.channels * f.bits / 8u, 2);
  Put(body, f.bits, 2);
  Tag(body, "LIST");
  // The size says 3 although four bytes follow, since the padding is not counted. A reader that
  // forgets to skip it looks for the data chunk one byte too early.
  Put(body, 3, 4);
  body.insert(body.end(), {'a', 'b', 'c', 0});  // odd size, padded
  Tag(body, "data");
  Put(body, static_cast<uint32_t>(data.size()), 4);
  body.insert(body.end(), data.begin(), data.end());
  std::vector<uint8_t> file;
  Tag(file, "RIFF");
  // Counts everything after this field, and so includes the WAVE tag at the start of the body.
  Put(file, static_cast<uint32_t>(body.size()), 4);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// Writes two bytes per sample whatever the format says, so in the refusal cases the header alone
// makes the difference.
std::vector<uint8_t> Wav(const std::vector<int16_t>& samples, Format f = {}) {
  std::vector<uint8_t> data;
  for (int16_t s : samples) Put(data, static_cast<uint16_t>(s), 2);
  return WavOf(data, f);
}

TEST(WavReaderTest, ReadsMonoAndFoldsStereo) {
  std::string error;
  const auto mono = WavReader::Decode(Wav({0, 16384, -32768}), &error);
  ASSERT_TRUE(mono) << error;
  EXPECT_EQ(mono->sampleRate, 44100);
  EXPECT_EQ(mono->samples, (std::vector<int16_t>{0, 16384, -32768}));

  Format stereo;
  stereo.channels = 2;
  stereo.rate = 22050;
  // Means round half away from zero, and the loudest pairs stay in range.
  const auto folded =
      WavReader::Decode(Wav({16384, 0, -16384, -16384, 3, 0, -3, 0, 32767, 32767, -32768, -32768}, stereo), &error);
  ASSERT_TRUE(folded) << error;
  EXPECT_EQ(folded->sampleRate, 22050);
  // Each pair becomes its mean: 16384 and 0 give 8192, 3 and 0 give 1.5 and so 2, -3 and 0 give
  // -2. The pair of 32767 sums to 65534, which no longer fits 16 bits, so the adding needs a wider
  // type.
  EXPECT_EQ(folded->samples, (std::vector<int16_t>{8192, -16384, 2, -2, 32767, -32768}));
}

// The browser build's sounds: G.711 mu-law, whose codes 0xff and 0x7f are silence and
// 0x80 and 0x00 the loudest.
TEST(WavReaderTest, ReadsMuLaw) {
  Format muLaw;
  muLaw.encoding = 7;
  muLaw.bits = 8;
  muLaw.rate = 22050;
  std::string error;
  // Five one-byte samples make a data chunk of odd size that ends the file without padding, and it
  // must still be read.
  const auto clip = WavReader::Decode(WavOf({0xff, 0x7f, 0x80, 0x00, 0xf0}, muLaw), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sampleRate, 22050);
  // Codes are stored with their bits inverted. 0xf0 becomes 0x0f, step 15 of the lowest segment:
  // 15 * 8 + 132 - 132 = 120.
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{0, 0, 32124, -32124, 120}));
}

TEST(WavReaderTest, RefusesWhatItCannotRead) {
  Format eightBit;
  eightBit.bits = 8;
  Format compressed;
  compressed.encoding = 3;
  Format surround;
  surround.channels = 6;
  std::vector<uint8_t> truncated = Wav({1, 2, 3, 4});
  // The data chunk still claims 8 bytes while only 5 are left.
  truncated.resize(truncated.size() - 3);
  std::vector<uint8_t> notRiff = Wav({1});
  notRiff[0] = 'X';
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", notRiff},
      {"8-bit", Wav({1}, eightBit)},
      {"float samples", Wav({1}, compressed)},
      {"six channels", Wav({1}, surround)},
      {"cut short", truncated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(WavReader::Decode(c.bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

// From a file the samples come a block at a time: a long stereo file reads as it decodes
// from memory, a silent run's read gives the clip without samples, and a cut file is
// refused either way.
TEST(WavReaderTest, ReadsFilesInBlocksOrOnlyTheirLayout) {
  // 40001 stereo frames, 160004 bytes, so reading in blocks has to join several pieces. The values
  // spread over the 16-bit range, -32768 first and then -24849, so a lost or repeated piece would
  // show.
  std::vector<int16_t> samples(2 * 40000 + 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 7919) % 65536 - 32768);
  Format stereo;
  stereo.channels = 2;
  const std::vector<uint8_t> whole = Wav(samples, stereo);
  std::vector<uint8_t> cut = whole;
  cut.resize(cut.size() - 5);
  const auto path = std::filesystem::temp_directory_path() / ("cavekey-wav-" + std::to_string(::getpid()) + ".wav");
  auto write = [&](const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };

  write(whole);
  std::string error;
  const auto decoded = WavReader::Decode(whole, &error);
  ASSERT_TRUE(decoded) << error;
  const auto read = WavReader::ReadFile(path.string(), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->samples, decoded->samples);
  // With false the file is still checked and its rate reported, but no samples are kept.
  const auto layout = WavReader::ReadFile(path.string(), &error, false);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->sampleRate, 44100);
  EXPECT_TRUE(layout->samples.empty());

  write(cut);
  // The chunk's size is checked against the file's length even when no samples are wanted, so both
  // ways give the same message.
  for (const bool withSamples : {true, false}) {
    EXPECT_FALSE(WavReader::ReadFile(path.string(), &error, withSamples));
    EXPECT_EQ(error, "a chunk runs past the end of the file");
  }
  // Cleans up and at the same time sets up the last case, a path with no file.
  std::filesystem::remove(path);
  EXPECT_FALSE(WavReader::ReadFile(path.string(), &error));
  EXPECT_EQ(error, "cannot be opened");
}

}  // namespace
