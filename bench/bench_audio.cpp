// The audio mixer's cost per frame of game, and what sound adds to the start.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace {

using platform::AudioBus;
using platform::Mixer;
using platform::SoundClip;

// One frame at 60 frames per second.
constexpr int FRAME_SAMPLES = Mixer::RATE / 60;

SoundClip Tone(size_t length, bool loop) {
  SoundClip clip;
  clip.samples.resize(length);
  for (size_t i = 0; i < length; ++i)
    clip.samples[i] = SoundClip::ToSample(static_cast<float>((i * 37 % 200) - 100) / 200.0f);
  clip.loop = loop;
  return clip;
}

// The music plus N effects playing at once (kept looping so the count holds), panned
// and at a pitch that makes the mixer interpolate.
void BM_MixOneFrame(benchmark::State& state) {
  const SoundClip music = Tone(10 * Mixer::RATE, true);
  const SoundClip effect = Tone(Mixer::RATE / 2, true);
  Mixer mixer;
  mixer.PlayMusic(&music, 0);
  for (int i = 0; i < state.range(0); ++i) mixer.Start(effect, AudioBus::WORLD, 0.8f, 0.4f, 0.9f + 0.01f * i);
  std::vector<float> out(2 * FRAME_SAMPLES);
  for (auto _ : state) {
    mixer.Mix(out.data(), FRAME_SAMPLES);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = static_cast<double>(mixer.voiceCount());
}
BENCHMARK(BM_MixOneFrame)->Arg(0)->Arg(4)->Arg(16)->Arg(31);

// What a behaviour's one-line Play costs on the game's thread.
void BM_PlayWorldSound(benchmark::State& state) {
  platform::SoundBank bank;
  SoundClip clip = Tone(4410, false);
  clip.name = "step";
  bank.Add(clip);
  platform::Audio audio;
  audio.UseBank(&bank);
  audio.SetListener({0, 0}, 9);
  int64_t frame = 0;
  // Voices pile up to the limit and the oldest makes room, as in a busy scene.
  for (auto _ : state) {
    audio.SetFrame(++frame);
    audio.StartWorld("step", {3, 1});
  }
}
BENCHMARK(BM_PlayWorldSound);

// Start-up: reading every baked sound from the build.
void BM_LoadBakedSounds(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::path(CAVEKEY_BUILD_DIR) / "sounds";
  size_t count = 0;
  for (auto _ : state) {
    platform::SoundBank bank;
    benchmark::DoNotOptimize(bank.Load(folder));
    count = bank.size();
  }
  state.counters["sounds"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadBakedSounds)->Unit(benchmark::kMillisecond);

// Start-up: opening and closing the sound device (SDL's dummy driver unless one is set).
void BM_OpenSoundDevice(benchmark::State& state) {
  if (!std::getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer mixer;
  for (auto _ : state) {
    auto output = platform::AudioOutput::Open(mixer, nullptr);
    if (!output) {
      state.SkipWithError("no sound device");
      break;
    }
  }
}
BENCHMARK(BM_OpenSoundDevice)->Unit(benchmark::kMillisecond);

}  // namespace
