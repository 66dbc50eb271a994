#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/MusicStream.h"
#include "platform/audio/SoundClip.h"

namespace platform {

// Where a sound plays. World sounds stop while the game is paused; interface sounds
// and jingles keep playing over the pause panel; music has its own volume.
enum class AudioBus { WORLD = 0, INTERFACE = 1, MUSIC = 2 };

// Sums the playing sounds into interleaved stereo floats. Game code changes it from the
// main thread while the sound device's thread mixes, so every call takes a short lock;
// nothing in it allocates while mixing. Volume and pause changes glide over a few
// milliseconds, so a slider drag or a pause never clicks.
class Mixer {
 public:
  static constexpr int RATE = 44100;
  static constexpr size_t MAX_VOICES = 32;

  explicit Mixer(int outputRate = RATE);

  // left and right are the channel gains (pan and distance already applied); pitch 1
  // plays the clip as recorded. When every voice is busy, the oldest world or interface
  // sound makes room.
  void Start(const SoundClip& clip, AudioBus bus, float left, float right, float pitch = 1);
  // Crossfades from whatever music plays to this clip (nullptr: fades to silence).
  // The same clip again keeps playing where it is. A clip with a stream plays from its
  // file; false when that cannot be opened or read (error set).
  bool PlayMusic(const SoundClip* clip, float fadeSeconds, std::string* error = nullptr);
  // From the game's frame: streamed music reads ahead, and the streams of voices that
  // finished are closed here rather than on the sound thread. False (error set) on the
  // frame a stream's file fails to read; that stream is silent from then on.
  bool FillStreams(std::string* error = nullptr);
  // 0..1 for the music and for every effect.
  void SetVolumes(float music, float effects);
  // Time scale 0: world sounds hold where they are and the music drops to `duck`.
  void SetWorldPaused(bool paused, float duck);
  // Focus lost: everything holds, silent.
  void SetAllPaused(bool paused);

  void Mix(float* stereo, int frames);

  size_t voiceCount() const;
  const SoundClip* music() const;

 private:
  struct Voice {
    const SoundClip* clip = nullptr;
    double position = 0;
    double step = 1;
    float left = 1;
    float right = 1;
    AudioBus bus = AudioBus::WORLD;
    // Music fades: the gain now, where it heads and how much it moves per frame.
    float fade = 1;
    float fadeTarget = 1;
    float fadeStep = 0;
    uint64_t order = 0;
    // Streamed music: position counts frames on past the end of the file.
    std::shared_ptr<MusicStream> stream;
  };
  // A gain that glides towards its target.
  struct Glide {
    float value = 1;
    float target = 1;
    void Step(float amount);
  };

  void MixVoice(Voice& voice, float* stereo, int frames, const std::array<float, 3>& busGain, bool& finished);

  mutable std::mutex mutex_;
  int outputRate_;
  std::vector<Voice> voices_;
  uint64_t started_ = 0;
  std::array<Glide, 3> busGain_;
  std::array<float, 3> volume_{1, 1, 1};
  Glide worldPause_;
  Glide musicDuck_;
  Glide allPause_;
  const SoundClip* music_ = nullptr;
  std::vector<std::shared_ptr<MusicStream>> finishedStreams_;
};

}  // namespace platform
