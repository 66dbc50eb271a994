#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/VorbisReader.h"
#include "sound/BakedSound.h"
#include "sound/SoundBook.h"

// The baked Ogg Vorbis files as the game decodes them, against the synthesiser's own
// samples: every one decodes to exactly its length, and each music loop meets its start
// as the rendered one does, with no more error at the seam than inside the piece.
namespace {

using game::sound::BakedSound;
using game::sound::SoundBook;

double Rms(const std::vector<double>& errors) {
  double sum = 0;
  for (double e : errors) sum += e * e;
  return errors.empty() ? 0 : std::sqrt(sum / static_cast<double>(errors.size()));
}

TEST(VorbisLoopTest, EveryVorbisSoundDecodesToItsLengthAndLoopsMeetTheirStart) {
  constexpr size_t SEAM = 2048;
  int vorbisSounds = 0;
  const SoundBook book = SoundBook::Collect();
  for (const auto& sound : book.Sounds()) {
    const game::sound::Samples rendered = sound.render();
    if (!BakedSound::IsVorbis(rendered.size(), game::sound::SAMPLE_RATE, sound.loop)) continue;
    SCOPED_TRACE(sound.name);
    ++vorbisSounds;
    const std::string file = (std::filesystem::path(CAVEKEY_BUILD_DIR) / "sounds" / (sound.name + ".ogg")).string();
    std::string error;
    const auto clip = platform::VorbisReader::ReadFile(file, &error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->samples.size(), rendered.size()) << "a loop must decode to its own length";
    const size_t n = rendered.size();
    const auto errorAt = [&](size_t i) {
      return static_cast<double>(platform::SoundClip::ToFloat(clip->samples[i])) - std::clamp(rendered[i], -1.0f, 1.0f);
    };
    std::vector<double> middle, seam;
    for (size_t i = n / 2 - SEAM; i < n / 2 + SEAM; ++i) middle.push_back(errorAt(i));
    for (size_t i = 0; i < SEAM; ++i) seam.push_back(errorAt(i));
    for (size_t i = n - SEAM; i < n; ++i) seam.push_back(errorAt(i));
    EXPECT_LT(Rms(middle), 0.02) << "the coding is transparent enough";
    if (!sound.loop) continue;
    EXPECT_LT(Rms(seam), 2 * Rms(middle) + 0.002) << "the ends code as well as the middle";
    // Going round: the step from the last sample to the first, as heard.
    const double heard =
        platform::SoundClip::ToFloat(clip->samples[0]) - platform::SoundClip::ToFloat(clip->samples[n - 1]);
    const double made = rendered[0] - rendered[n - 1];
    EXPECT_LT(std::abs(heard - made), 0.02) << "the seam clicks: " << heard << " against " << made;
  }
  EXPECT_GE(vorbisSounds, 3) << "the three themes at least";
}

}  // namespace
