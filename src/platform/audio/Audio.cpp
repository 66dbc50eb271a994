/*
 * Turns sound names into mixer voices. The static calls look up the scene's Audio and forward to
 * its Start methods, which resolve the name in the bank, record effects once per frame and hand
 * clips and gains to the mixer. World sounds take their stereo gains from the listener set
 * beforehand. Each frame needs SetFrame before its starts, then Update, which passes on the pauses
 * and keeps streamed music read ahead.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// How far across the stereo field the edge of the screen sits; never fully one-sided.
constexpr float PAN_WIDTH = 0.75f;

}  // namespace

Audio::Audio(Log* log, int outputRate) : log_(log), mixer_(outputRate) {}

Audio* Audio::Of(const Scene& scene) { return scene.services().Get<Audio>(); }

void Audio::Play(const Scene& scene, std::string_view name, Vec2 position, float gain, float pitch) {
  if (Audio* audio = Of(scene)) audio->StartWorld(name, position, gain, pitch);
}

void Audio::PlayInterface(const Scene& scene, std::string_view name) {
  if (Audio* audio = Of(scene)) audio->StartInterface(name);
}

void Audio::PlayMusic(const Scene& scene, std::string_view name, float fadeSeconds) {
  if (Audio* audio = Of(scene)) audio->StartMusic(name, fadeSeconds);
}

const SoundClip* Audio::Find(std::string_view name) {
  const SoundClip* clip = bank_ ? bank_->Find(name) : nullptr;
  // The insert succeeds only the first time, so a missing name is logged once however often it is
  // asked for; without a bank nothing is noted.
  if (!clip && bank_ && unknown_.insert(std::string(name)).second && log_) {
    log_->Write("Audio: no sound named \"" + std::string(name) + "\"");
  }
  return clip;
}

bool Audio::Record(std::string_view name) {
  // The first start of a new frame empties the set; startedFrame_ begins at -1, so frame 0 counts
  // as new too.
  if (startedFrame_ != frame_) {
    startedThisFrame_.clear();
    startedFrame_ = frame_;
  }
  if (!startedThisFrame_.insert(std::string(name)).second) return false;
  started_.push_back({frame_, std::string(name)});
  if (started_.size() > RECORD_LIMIT) started_.pop_front();
  return true;
}

std::pair<float, float> Audio::WorldGains(Vec2 position) const {
  if (!listener_) return {1, 1};
  // The floor keeps a zero half width from dividing by zero below.
  const float half = std::max(listener_->halfWidth, 0.01f);
  const Vec2 d = position - listener_->position;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // With half 8, a sound 12 away gives beyond 0.5 and strength 0.25; from 16 away on it is silent.
  const float beyond = std::clamp((distance - half) / half, 0.0f, 1.0f);
  const float strength = (1 - beyond) * (1 - beyond);
  const float pan = std::clamp(d.x / half, -1.0f, 1.0f) * PAN_WIDTH;
  // Equal power: a sound crossing the screen keeps its loudness.
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  // At full strength the centre gives 1 and 1, the right edge (pan 0.75) about 0.28 and 1.39; the
  // squares sum to 2 either way.
  return {strength * std::cos(angle) * std::numbers::sqrt2_v<float>,
          strength * std::sin(angle) * std::numbers::sqrt2_v<float>};
}

void Audio::StartWorld(std::string_view name, Vec2 position, float gain, float pitch) {
  const SoundClip* clip = Find(name);
  if (!clip || !Record(name)) return;
  const auto [left, right] = WorldGains(position);
  // Out of earshot: the start stays on record but takes no voice.
  if (left + right <= 0.001f) return;
  mixer_.Start(*clip, AudioBus::WORLD, left * gain, right * gain, pitch);
}

void Audio::StartInterface(std::string_view name) {
  const SoundClip* clip = Find(name);
  if (!clip || !Record(name)) return;
  mixer_.Start(*clip, AudioBus::INTERFACE, 1, 1);
}

void Audio::StartMusic(std::string_view name, float fadeSeconds) {
  if (name == music_) return;
  const SoundClip* clip = name.empty() ? nullptr : Find(name);
  // An unknown name leaves the current theme playing and music_ unchanged.
  if (!name.empty() && !clip) return;
  music_ = std::string(name);
  std::string error;
  if (!mixer_.PlayMusic(clip, fadeSeconds, &error) && log_) log_->Write("Audio: " + error);
}

void Audio::SetListener(Vec2 position, float halfWidth) { listener_ = Listener{position, halfWidth}; }

void Audio::SetVolumes(int musicPercent, int effectsPercent) {
  musicPercent_ = std::clamp(musicPercent, 0, 100);
  effectsPercent_ = std::clamp(effectsPercent, 0, 100);
  // Loudness is heard logarithmically: a squared curve makes the middle of the slider
  // sound like the middle.
  auto curve = [](int percent) { return static_cast<float>(percent * percent) / 10000.0f; };
  // A setting of 50 gives 2500 / 10000, a gain of 0.25.
  mixer_.SetVolumes(curve(musicPercent_), curve(effectsPercent_));
}

void Audio::Update(float timeScale, bool focusLost) {
  mixer_.SetWorldPaused(timeScale <= 0, PAUSED_MUSIC);
  mixer_.SetAllPaused(focusLost);
  std::string error;
  if (!mixer_.FillStreams(&error) && log_) log_->Write("Audio: " + error);
}

}  // namespace platform
