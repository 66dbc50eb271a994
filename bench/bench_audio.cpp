// The audio mixer's cost per frame of game, and what sound adds to the start.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"

namespace {

using platform::AudioBus;
using platform::Mixer;
using platform::SoundClip;

// One frame at 60 frames per second.
constexpr int FRAME_SAMPLES = Mixer::RATE / 60;

SoundClip Tone(size_t length, bool loop) {
  SoundClip clip;
  clip.samples.resize(length);
  // A saw from -0.5 to 0.5 (signed: below 100 an unsigned difference would wrap to a huge
  // value, clip at full scale and keep the mixer's soft knee busy on every sample).
  for (size_t i = 0; i < length; ++i)
    clip.samples[i] = SoundClip::ToSample(static_cast<float>(static_cast<int>(i * 37 % 200) - 100) / 200.0f);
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

// A baked theme as the game plays it, from its file: the sound thread's mix of one frame
// and the game thread's read-ahead, beside the same theme held whole in memory.
void BM_MixStreamedMusic(benchmark::State& state) {
  platform::SoundBank bank;
  const std::filesystem::path folder = std::filesystem::path(CAVEKEY_BUILD_DIR) / "sounds";
  if (!bank.Load(folder).empty() || !bank.Find("music_hills")) {
    state.SkipWithError("no baked sounds (build the game first)");
    return;
  }
  const SoundClip* streamed = bank.Find("music_hills");
  std::optional<SoundClip> whole;
  if (state.range(0) == 0) {
    const std::string& file = streamed->stream->file;
    whole = platform::VorbisReader::Handles(file) ? platform::VorbisReader::ReadFile(file, nullptr)
                                                  : platform::WavReader::ReadFile(file, nullptr);
    if (!whole) {
      state.SkipWithError("the baked theme cannot be read");
      return;
    }
    whole->loop = true;
  }
  Mixer mixer;
  mixer.PlayMusic(whole ? &*whole : streamed, 0);
  std::vector<float> out(2 * FRAME_SAMPLES);
  for (auto _ : state) {
    mixer.Mix(out.data(), FRAME_SAMPLES);
    mixer.FillStreams();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(whole ? "held whole" : "streamed");
}
BENCHMARK(BM_MixStreamedMusic)->Arg(0)->Arg(1);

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
