#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sound/HalfRate.h"
#include "sound/WavWriter.h"

namespace {

using game::sound::HalfRate;
using game::sound::SAMPLE_RATE;
using game::sound::Samples;

Samples Tone(double hertz, int count, double phase = 0) {
  Samples s(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    s[static_cast<size_t>(i)] = 0.5f * std::sin(2 * std::numbers::pi * hertz * i / SAMPLE_RATE + phase);
  return s;
}

float Peak(const Samples& s, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// What the browser build hears: tones it can hold pass whole, tones above its new
// Nyquist frequency are gone rather than folded down into the music.
TEST(WebSoundTest, HalfRateKeepsWhatFitsAndDropsWhatWouldFold) {
  const struct {
    double hertz;
    float low;
    float high;
  } cases[] = {{440, 0.49f, 0.51f}, {5000, 0.49f, 0.51f}, {16000, 0, 0.005f}, {20000, 0, 0.005f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hertz);
    const Samples out = HalfRate(Tone(c.hertz, 4410), false);
    ASSERT_EQ(out.size(), 2205u);
    // Away from the ends, where the filter runs out of input.
    const float peak = Peak(out, 100, out.size() - 100);
    EXPECT_GE(peak, c.low);
    EXPECT_LE(peak, c.high);
  }
}

// A music loop of whole periods stays whole across its seam, with no step at the end.
TEST(WebSoundTest, HalfRateFiltersLoopsAroundTheirSeam) {
  // At its crest where the loop starts again.
  const Samples tone = Tone(441, 4000, std::numbers::pi / 2);
  const Samples loop = HalfRate(tone, true);
  const Samples once = HalfRate(tone, false);
  const float seamStep = std::abs(loop.front() - loop.back());
  float largestStep = 0;
  for (size_t i = 1; i < loop.size(); ++i) largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
  EXPECT_LE(seamStep, largestStep * 1.01f);
  EXPECT_GT(std::abs(loop.front() - once.front()), 0.1f) << "the start hears the end of the loop";
}

TEST(WebSoundTest, MuLawFilesHoldOneByteASample) {
  const auto bytes = game::sound::EncodeWav({0.0f, 1.0f, -1.0f, 2.0f}, {SAMPLE_RATE / 2, true});
  ASSERT_EQ(bytes.size(), 44u + 4u);
  EXPECT_EQ(bytes[20], 7);                                   // mu-law
  EXPECT_EQ(bytes[24] | (bytes[25] << 8), SAMPLE_RATE / 2);  // rate
  EXPECT_EQ(bytes[28] | (bytes[29] << 8), SAMPLE_RATE / 2);  // bytes a second
  EXPECT_EQ(bytes[34], 8);                                   // bits
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 44, bytes.end()), (std::vector<uint8_t>{0xff, 0x80, 0x00, 0x80}));
}

}  // namespace
