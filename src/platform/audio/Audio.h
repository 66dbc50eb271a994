#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Math.h"

namespace platform {

class Log;
class Scene;

// The game's one audio service. Behaviours name a sound and, for sounds in the world,
// where it happens:
//
//   Audio::Play(scene(), "crate_break", transform().position().xy());
//
// World sounds are panned and faded by their distance from the listener (the camera);
// interface sounds and jingles play centred. Without a service, a bank or a device the
// calls do nothing, so tests and silent runs need no set-up. Every sound started is
// recorded with its frame for the state dump.
class Audio {
 public:
  struct Started {
    int64_t frame = 0;
    std::string name;
  };
  // Only the newest starts stay on record, so long runs stay small.
  static constexpr size_t RECORD_LIMIT = 512;
  // Music under the pause panel.
  static constexpr float PAUSED_MUSIC = 0.35f;
  static constexpr float DEFAULT_FADE = 1.0f;

  explicit Audio(Log* log = nullptr, int outputRate = Mixer::RATE);

  static Audio* Of(const Scene& scene);
  static void Play(const Scene& scene, std::string_view name, Vec2 position, float gain = 1, float pitch = 1);
  static void PlayInterface(const Scene& scene, std::string_view name);
  // Crossfades to this theme; an empty name fades the music out.
  static void PlayMusic(const Scene& scene, std::string_view name, float fadeSeconds = DEFAULT_FADE);

  void UseBank(const SoundBank* bank) { bank_ = bank; }
  const SoundBank* bank() const { return bank_; }
  Mixer& mixer() { return mixer_; }

  void StartWorld(std::string_view name, Vec2 position, float gain = 1, float pitch = 1);
  void StartInterface(std::string_view name);
  void StartMusic(std::string_view name, float fadeSeconds = DEFAULT_FADE);
  const std::string& music() const { return music_; }

  // Where the camera is and half the width it shows: sounds within it are at full
  // strength, panned across it; beyond, they fade out over another half width.
  void SetListener(Vec2 position, float halfWidth);
  void ClearListener() { listener_.reset(); }
  // The stereo gains a world sound at this position gets (before the volume).
  std::pair<float, float> WorldGains(Vec2 position) const;

  // 0..100, the stored form.
  void SetVolumes(int musicPercent, int effectsPercent);
  int musicVolume() const { return musicPercent_; }
  int effectsVolume() const { return effectsPercent_; }

  // The frame the next starts belong to (the app sets it before each frame's input).
  void SetFrame(int64_t frame) { frame_ = frame; }
  // Once per frame: time scale 0 holds world sounds and lowers the music; a window
  // without focus holds everything.
  void Update(float timeScale, bool focusLost);

  const std::deque<Started>& started() const { return started_; }

 private:
  const SoundClip* Find(std::string_view name);
  // false when the sound was already started this frame (a burst of the same event).
  bool Record(std::string_view name);

  Log* log_;
  const SoundBank* bank_ = nullptr;
  Mixer mixer_;
  std::string music_;
  struct Listener {
    Vec2 position;
    float halfWidth = 1;
  };
  std::optional<Listener> listener_;
  int musicPercent_ = 100;
  int effectsPercent_ = 100;
  int64_t frame_ = 0;
  std::deque<Started> started_;
  std::set<std::string, std::less<>> startedThisFrame_;
  int64_t startedFrame_ = -1;
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace platform
