/*
 * Tests the layer between the game and the mixer: sounds are started by name from a bank, placed
 * by a listener, recorded by frame and paused by the game's clock or lost focus. A bank has to be
 * set before a name can play, and SetFrame decides which starts count as repeats. Several tests
 * pass through to the mixer and read mixed samples, to see what would really be heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"

namespace {

using platform::Audio;
using platform::SoundBank;
using platform::SoundClip;
using platform::Vec2;

// Each clip is 64 samples at a constant 0.25, so one mixed block of 2048 frames finishes it, and
// the first output sample shows how many clips sound together. Audio is given a pointer to the
// bank, so each test keeps the bank alive in a local.
SoundBank Bank() {
  SoundBank bank;
  for (const char* name : {"jump", "coin", "theme"}) {
    SoundClip clip;
    clip.name = name;
    clip.samples.assign(64, platform::SoundClip::ToSample(0.25f));
    bank.Add(clip);
  }
  return bank;
}

TEST(AudioTest, WorldSoundsPanAcrossTheViewAndFadeBeyondIt) {
  Audio audio;
  audio.SetListener({100, 5}, 10);
  struct Case {
    const char* name;
    Vec2 at;
    float loudness;  // left + right, at most 2
    int side;        // -1 louder left, 0 centred, 1 louder right
  };
  // The view reaches 10 to either side of x 100, so its edges are 90 and 110, and silence is
  // reached at 120. Loudness is compared to within 0.15, which leaves the exact curve free.
  const Case cases[] = {
      {"at the listener", {100, 5}, 2, 0},
      {"at the right edge of the view", {110, 5}, 1.7f, 1},
      {"at the left edge of the view", {90, 5}, 1.7f, -1},
      {"half a view beyond the edge", {115, 5}, 0.4f, 1},
      {"a whole view beyond", {120, 5}, 0, 0},
      {"far overhead", {100, 40}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [left, right] = audio.WorldGains(c.at);
    EXPECT_NEAR(left + right, c.loudness, 0.15f);
    if (c.side == 0) {
      EXPECT_NEAR(left, right, 1e-5f);
    } else if (c.side > 0) {
      EXPECT_GT(right, 2 * left);
      EXPECT_GT(left, 0.0f) << "never only one side";
    } else {
      EXPECT_GT(left, 2 * right);
    }
  }
  audio.ClearListener();
  // With the listener still in place, x 1000 would be far out of hearing.
  const auto [left, right] = audio.WorldGains({1000, 0});
  EXPECT_EQ(left + right, 2.0f) << "with no camera, everything plays centred";
}

TEST(AudioTest, RecordsEachSoundOncePerFrameAndNamesUnknownOnesOnce) {
  platform::Log log;
  log.SetCapture(true);
  log.SetQuiet(true);
  const SoundBank bank = Bank();
  Audio audio(&log);
  audio.UseBank(&bank);
  audio.SetFrame(7);
  audio.StartWorld("coin", {0, 0});
  // Dropped although its position differs: repeats are judged by name and frame.
  audio.StartWorld("coin", {1, 0});  // a burst of coins on one frame is one sound
  audio.StartInterface("jump");
  audio.StartWorld("thunder", {0, 0});
  audio.SetFrame(8);
  audio.StartWorld("coin", {0, 0});
  audio.StartInterface("thunder");

  // Frame 7 leaves coin and jump, frame 8 leaves coin. Neither thunder is recorded, and the two
  // share one log line although they came by different calls on different frames.
  ASSERT_EQ(audio.started().size(), 3u);
  EXPECT_EQ(audio.started()[0].frame, 7);
  EXPECT_EQ(audio.started()[0].name, "coin");
  EXPECT_EQ(audio.started()[1].name, "jump");
  EXPECT_EQ(audio.started()[2].frame, 8);
  // Nothing has been mixed yet, so no voice has had a chance to finish.
  EXPECT_EQ(audio.mixer().voiceCount(), 3u);
  EXPECT_EQ(std::count(log.captured().begin(), log.captured().end(), "Audio: no sound named \"thunder\""), 1);

  // One start on each of RECORD_LIMIT frames pushes out the three earlier records, which makes
  // frame 9 the oldest left.
  for (int frame = 9; frame < 9 + static_cast<int>(Audio::RECORD_LIMIT); ++frame) {
    audio.SetFrame(frame);
    audio.StartInterface("jump");
  }
  EXPECT_EQ(audio.started().size(), Audio::RECORD_LIMIT) << "only the newest stay on record";
  EXPECT_EQ(audio.started().front().frame, 9);
}

TEST(AudioTest, MusicByNameAndSilentWithoutABank) {
  const SoundBank bank = Bank();
  Audio audio;
  audio.StartMusic("theme");
  EXPECT_EQ(audio.music(), "") << "no bank: nothing plays";
  EXPECT_TRUE(audio.started().empty());
  audio.UseBank(&bank);
  // The name has to be asked for again: a request made without a bank is not remembered.
  audio.StartMusic("theme");
  EXPECT_EQ(audio.music(), "theme");
  EXPECT_EQ(audio.mixer().music(), bank.Find("theme"));
  audio.StartMusic("no such theme");
  EXPECT_EQ(audio.music(), "theme") << "an unknown theme leaves the music alone";
  audio.StartMusic("");
  EXPECT_EQ(audio.mixer().music(), nullptr);
}

TEST(AudioTest, TheGamesClockAndFocusPauseTheRightSounds) {
  const SoundBank bank = Bank();
  Audio audio;
  audio.UseBank(&bank);
  audio.StartWorld("jump", {0, 0});
  audio.StartInterface("coin");
  std::vector<float> out(2 * 2048);
  // Time scale 0: the pause panel's own sounds go on, the world's wait.
  audio.Update(0, false);
  audio.mixer().Mix(out.data(), 2048);
  // Only the coin is heard at 0.25. It ends within this block, so the one voice left is the jump,
  // held at its start.
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_EQ(audio.mixer().voiceCount(), 1u);
  // Focus lost: nothing at all, even after the pause ends.
  audio.Update(1, true);
  audio.SetFrame(1);
  // Started on a new frame, so it is not taken for a repeat of the first coin. It waits silently
  // until focus returns.
  audio.StartInterface("coin");
  audio.mixer().Mix(out.data(), 2048);
  EXPECT_EQ(out[0], 0.0f);
  audio.Update(1, false);
  audio.mixer().Mix(out.data(), 2048);
  // The held jump and the new coin add up to 0.25 + 0.25.
  EXPECT_FLOAT_EQ(out[0], 0.5f) << "the world sound and the new one, where they were";
}

TEST(AudioTest, VolumesAreKeptAsPercentages) {
  Audio audio;
  // Values outside 0 to 100 are brought to the nearer limit.
  audio.SetVolumes(150, -3);
  EXPECT_EQ(audio.musicVolume(), 100);
  EXPECT_EQ(audio.effectsVolume(), 0);
}

}  // namespace
