/*
 * Tests the mixer that adds playing clips into interleaved stereo. Clips of a constant value make
 * the output simple arithmetic: a sample equals the sum of clip value times gain over the voices
 * heard. World and interface sounds pause separately, while music has its own voice with
 * crossfades and a loop. The mixer moves forward only when Mix is called, so the tests measure
 * time in blocks of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"

namespace {

using platform::AudioBus;
using platform::Mixer;
using platform::SoundClip;

// Blocks long enough that gain changes settle within one.
constexpr int BLOCK = 1024;

// The mixer is handed a reference or pointer to the clip, so tests keep the result in a local that
// lasts as long as the mixing.
SoundClip Constant(float value, size_t length, bool loop = false) {
  SoundClip clip;
  clip.name = "constant";
  clip.samples.assign(length, SoundClip::ToSample(value));
  clip.loop = loop;
  return clip;
}

// Left and right alternate: frame n has its left sample at 2n and its right at 2n + 1, which is
// why the buffer holds twice BLOCK.
struct Block {
  std::vector<float> stereo = std::vector<float>(2 * BLOCK);
  float Left(int frame) const { return stereo[2 * static_cast<size_t>(frame)]; }
  float Right(int frame) const { return stereo[2 * static_cast<size_t>(frame) + 1]; }
};

Block Mix(Mixer& mixer) {
  Block b;
  mixer.Mix(b.stereo.data(), BLOCK);
  return b;
}

TEST(MixerTest, ChannelGainsPitchAndTheEndOfASound) {
  struct Case {
    const char* name;
    float left, right, pitch;
    size_t length;
    int lastFrameHeard;
  };
  // The last frame heard is length / pitch - 1: 100 / 1 - 1 = 99, and 100 / 2 - 1 = 49 an octave
  // up.
  const Case cases[] = {
      {"hard left", 1, 0, 1, 100, 99},
      {"both sides, quieter", 0.5f, 0.5f, 1, 100, 99},
      {"an octave up is over in half the time", 0, 1, 2, 100, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer;
    const SoundClip clip = Constant(0.5f, c.length);
    mixer.Start(clip, AudioBus::WORLD, c.left, c.right, c.pitch);
    const Block b = Mix(mixer);
    EXPECT_FLOAT_EQ(b.Left(0), 0.5f * c.left);
    EXPECT_FLOAT_EQ(b.Right(0), 0.5f * c.right);
    // Adding both channels lets the same check serve sounds that play on one side only.
    EXPECT_NE(b.Left(c.lastFrameHeard) + b.Right(c.lastFrameHeard), 0.0f);
    EXPECT_EQ(b.Left(c.lastFrameHeard + 1) + b.Right(c.lastFrameHeard + 1), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u) << "a finished sound leaves";
  }
}

TEST(MixerTest, PauseHoldsWorldSoundsWhileInterfaceSoundsPlayOn) {
  Mixer mixer;
  // The world sound is 1280 frames long. The first mix plays 512, which leaves 768, or 3 * BLOCK /
  // 4, to be heard after the pause.
  const SoundClip world = Constant(0.25f, 5 * BLOCK / 4);
  const SoundClip button = Constant(0.125f, 10 * BLOCK);
  mixer.Start(world, AudioBus::WORLD, 1, 1);
  Block start;
  mixer.Mix(start.stereo.data(), BLOCK / 2);
  mixer.SetWorldPaused(true, 0.35f);
  mixer.Start(button, AudioBus::INTERFACE, 1, 1);
  Block paused = Mix(mixer);
  // Read at the end of the block, once the change of gain has settled.
  EXPECT_FLOAT_EQ(paused.Left(BLOCK - 1), 0.125f) << "only the interface sound";
  mixer.SetWorldPaused(false, 1);
  Block resumed = Mix(mixer);
  // The two clips add up to 0.25 + 0.125 = 0.375. The world sound is last heard at frame 767, so
  // from frame 768 the button is alone.
  EXPECT_FLOAT_EQ(resumed.Left(0), 0.375f) << "the world sound carries on where it stopped";
  EXPECT_FLOAT_EQ(resumed.Left(3 * BLOCK / 4 - 1), 0.375f);
  EXPECT_FLOAT_EQ(resumed.Left(3 * BLOCK / 4), 0.125f) << "and ends after the rest of its length";
  EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(MixerTest, FocusLossSilencesEverythingAndKeepsIt) {
  Mixer mixer;
  const SoundClip music = Constant(0.5f, 4 * BLOCK, true);
  mixer.PlayMusic(&music, 0);
  mixer.SetAllPaused(true);
  // This block takes up the change of gain and its output is ignored; the next one must be silent.
  // The same is done after the pause is lifted.
  Mix(mixer);
  const Block silent = Mix(mixer);
  EXPECT_EQ(silent.Left(BLOCK / 2), 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 1u);
  mixer.SetAllPaused(false);
  Mix(mixer);
  EXPECT_FLOAT_EQ(Mix(mixer).Left(0), 0.5f);
}

TEST(MixerTest, MusicCrossfadesAndTheSameThemeKeepsPlaying) {
  Mixer mixer;
  const SoundClip menu = Constant(0.5f, 2 * BLOCK, true);
  const SoundClip level = Constant(0.25f, 2 * BLOCK, true);
  mixer.PlayMusic(&menu, 0);
  EXPECT_FLOAT_EQ(Mix(mixer).Left(0), 0.5f);
  // The clip is already playing, so the one-second fade asked for here has no effect.
  mixer.PlayMusic(&menu, 1);
  EXPECT_EQ(mixer.voiceCount(), 1u) << "asking again does not restart it";
  // A fade of one block: half-way both are heard, after it only the new theme.
  mixer.PlayMusic(&level, static_cast<float>(BLOCK) / Mixer::RATE);
  const Block fading = Mix(mixer);
  // Half-way through, each theme is at half its level: 0.25 + 0.125 = 0.375. One block later the
  // old voice has been removed.
  EXPECT_NEAR(fading.Left(BLOCK / 2), 0.5f * 0.5f + 0.25f * 0.5f, 0.01f);
  const Block after = Mix(mixer);
  EXPECT_FLOAT_EQ(after.Left(BLOCK / 2), 0.25f);
  EXPECT_EQ(mixer.voiceCount(), 1u);
  // A null clip stops the music.
  mixer.PlayMusic(nullptr, 0);
  EXPECT_EQ(Mix(mixer).Left(BLOCK / 2), 0.0f);
}

TEST(MixerTest, VolumesAndTheVoiceLimit) {
  Mixer mixer;
  const SoundClip music = Constant(0.5f, 4 * BLOCK, true);
  const SoundClip hit = Constant(0.01f, 4 * BLOCK);
  mixer.PlayMusic(&music, 0);
  mixer.SetVolumes(0, 0.5f);
  // Eight more starts than there are voices. Music holds one of them, so MAX_VOICES - 1 effects
  // remain in the end.
  for (size_t i = 0; i < Mixer::MAX_VOICES + 8; ++i) mixer.Start(hit, AudioBus::WORLD, 1, 0);
  EXPECT_EQ(mixer.voiceCount(), Mixer::MAX_VOICES) << "the oldest effects make room";
  EXPECT_EQ(mixer.music(), &music) << "never the music";
  const Block b = Mix(mixer);
  // The clip holds 0.01 to the nearest 16-bit step.
  const float stored = SoundClip::ToFloat(SoundClip::ToSample(0.01f));
  // The effects volume halves each voice. The sum uses the stored value, because the rounding
  // error of 0.01 would otherwise be multiplied by the number of voices.
  EXPECT_NEAR(b.Left(BLOCK - 1), stored * 0.5f * (Mixer::MAX_VOICES - 1), 1e-4f);
  // The effects were started with no right gain, so this channel could carry music alone.
  EXPECT_EQ(b.Right(BLOCK - 1), 0.0f) << "music at volume 0";
}

}  // namespace
