/*
 * Mixes voices into stereo blocks under one mutex shared by the game and sound threads. Start and
 * PlayMusic append voices, the setters only move gain targets, and Mix glides the gains, sums the
 * voices through MixVoice and drops the finished ones. FillStreams reads streamed music ahead
 * outside the lock and must be called regularly, or the streams run dry into silence. Clips are
 * held by pointer, so they must outlive their voices.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Gains glide over about 20 ms.
constexpr float GLIDE_SECONDS = 0.02f;

size_t Index(AudioBus bus) { return static_cast<size_t>(bus); }

}  // namespace

// Clamping at the target means a large amount lands on it exactly instead of overshooting.
void Mixer::Glide::Step(float amount) {
  if (value < target) value = std::min(target, value + amount);
  if (value > target) value = std::max(target, value - amount);
}

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : RATE) {
  // PlayMusic adds its voice without checking MAX_VOICES, so there is room for two more before the
  // vector has to grow.
  voices_.reserve(MAX_VOICES + 2);
  // Mix pushes here only while there is spare capacity, so this reserve is what lets it hand
  // streams over without allocating.
  finishedStreams_.reserve(MAX_VOICES);
}

void Mixer::Start(const SoundClip& clip, AudioBus bus, float left, float right, float pitch) {
  if (clip.samples.empty()) return;
  std::lock_guard lock(mutex_);
  if (voices_.size() >= MAX_VOICES) {
    auto oldest = voices_.end();
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
      // The order number rises with each start, so the lowest is the oldest; music is passed over.
      if (it->bus != AudioBus::MUSIC && (oldest == voices_.end() || it->order < oldest->order)) oldest = it;
    }
    // Only music is playing, so the new sound is dropped.
    if (oldest == voices_.end()) return;
    voices_.erase(oldest);
  }
  Voice v;
  v.clip = &clip;
  // Clip frames to advance per output frame: a 22050 Hz clip into 44100 Hz output steps 0.5, or
  // 1.0 at pitch 2.
  v.step = static_cast<double>(clip.sampleRate) / outputRate_ * std::clamp(pitch, 0.25f, 4.0f);
  v.left = left;
  v.right = right;
  v.bus = bus;
  v.order = ++started_;
  voices_.push_back(v);
}

bool Mixer::PlayMusic(const SoundClip* clip, float fadeSeconds, std::string* error) {
  std::shared_ptr<MusicStream> stream;
  // music() locks the mutex itself, and std::mutex is not recursive, so this test has to come
  // before the lock below.
  if (clip && clip->stream && clip != music()) {
    // Opened and read ahead before the voice starts, outside the lock.
    stream = MusicStream::Open(*clip->stream, error);
    if (!stream || !stream->Fill(error)) return false;
  }
  std::lock_guard lock(mutex_);
  if (clip == music_) return true;
  // A one second fade at 44100 Hz moves 1/44100 per frame; a fade of zero or less completes in a
  // single frame.
  const float step = fadeSeconds > 0 ? 1.0f / (fadeSeconds * static_cast<float>(outputRate_)) : 1.0f;
  for (Voice& v : voices_) {
    if (v.bus != AudioBus::MUSIC) continue;
    v.fadeTarget = 0;
    v.fadeStep = step;
  }
  music_ = clip;
  // A null clip, or one with neither samples nor a stream, adds no voice: the old music just fades
  // out.
  if (!clip || (clip->samples.empty() && !stream)) return true;
  Voice v;
  v.clip = clip;
  v.stream = std::move(stream);
  v.step = static_cast<double>(clip->sampleRate) / outputRate_;
  v.bus = AudioBus::MUSIC;
  v.fade = fadeSeconds > 0 ? 0.0f : 1.0f;
  v.fadeTarget = 1;
  v.fadeStep = step;
  v.order = ++started_;
  voices_.push_back(std::move(v));
  return true;
}

// The shared pointers copied under the lock keep each stream alive while its file is read without
// the lock, so a slow disk does not hold up Mix.
bool Mixer::FillStreams(std::string* error) {
  std::array<std::shared_ptr<MusicStream>, MAX_VOICES + 2> streams;
  std::vector<std::shared_ptr<MusicStream>> finished;
  {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const Voice& v : voices_)
      if (v.stream && n < streams.size()) streams[n++] = v.stream;
    if (!finishedStreams_.empty()) {
      // Reserved before the swap so that finishedStreams_ comes back empty but with its old
      // capacity; with none, Mix could not hand over any more streams.
      finished.reserve(finishedStreams_.capacity());
      finished.swap(finishedStreams_);
    }
  }
  bool ok = true;
  for (const auto& stream : streams) {
    std::string why;
    // Fill gives a reason only on the first failure, so a broken stream is not reported again each
    // frame.
    if (stream && !stream->Fill(&why) && !why.empty()) {
      ok = false;
      if (error) *error = why;
    }
  }
  return ok;
}

void Mixer::SetVolumes(float music, float effects) {
  std::lock_guard lock(mutex_);
  volume_[Index(AudioBus::MUSIC)] = std::clamp(music, 0.0f, 1.0f);
  volume_[Index(AudioBus::WORLD)] = volume_[Index(AudioBus::INTERFACE)] = std::clamp(effects, 0.0f, 1.0f);
}

void Mixer::SetWorldPaused(bool paused, float duck) {
  std::lock_guard lock(mutex_);
  worldPause_.target = paused ? 0.0f : 1.0f;
  musicDuck_.target = paused ? std::clamp(duck, 0.0f, 1.0f) : 1.0f;
}

void Mixer::SetAllPaused(bool paused) {
  std::lock_guard lock(mutex_);
  allPause_.target = paused ? 0.0f : 1.0f;
}

size_t Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

const SoundClip* Mixer::music() const {
  std::lock_guard lock(mutex_);
  return music_;
}

void Mixer::Mix(float* stereo, int frames) {
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  std::lock_guard lock(mutex_);
  // Gains glide once per block: fine enough at device block sizes, and cheap.
  const float glide = static_cast<float>(frames) / (GLIDE_SECONDS * static_cast<float>(outputRate_));
  for (size_t b = 0; b < 3; ++b) {
    busGain_[b].target = volume_[b];
    busGain_[b].Step(glide);
  }
  worldPause_.Step(glide);
  // Music ducks ten times slower: in 1024-frame blocks at 44100 Hz it moves about 0.116 a block,
  // so going from 1 to 0.35 takes six.
  musicDuck_.Step(glide * 0.1f);
  allPause_.Step(glide);
  // Leaving before the voices are touched holds their positions; the gains have already stepped,
  // so the sound can come back once the target rises.
  if (allPause_.value <= 0) return;
  std::array<float, 3> gain{};
  gain[Index(AudioBus::WORLD)] = busGain_[0].value * worldPause_.value;
  gain[Index(AudioBus::INTERFACE)] = busGain_[1].value;
  gain[Index(AudioBus::MUSIC)] = busGain_[2].value * musicDuck_.value;
  for (float& g : gain) g *= allPause_.value;
  for (size_t i = 0; i < voices_.size();) {
    bool finished = false;
    MixVoice(voices_[i], stereo, frames, gain, finished);
    if (finished) {
      // Closing a file is no work for the sound thread: the game's frame does it.
      if (voices_[i].stream && finishedStreams_.size() < finishedStreams_.capacity())
        finishedStreams_.push_back(std::move(voices_[i].stream));
      // The next voice moves into slot i, so i is not advanced.
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // A soft knee instead of hard clipping when many sounds pile up.
  for (int i = 0; i < 2 * frames; ++i) {
    const float s = stereo[i];
    // A sum of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95; anything up to 0.8 passes unchanged,
    // and the result never exceeds 1.
    if (std::abs(s) > 0.8f) stereo[i] = std::copysign(0.8f + 0.2f * std::tanh((std::abs(s) - 0.8f) / 0.2f), s);
  }
}

void Mixer::MixVoice(Voice& v, float* stereo, int frames, const std::array<float, 3>& busGain, bool& finished) {
  // A paused world sound holds its place.
  if (v.bus == AudioBus::WORLD && worldPause_.value <= 0) return;
  const std::vector<int16_t>& s = v.clip->samples;
  MusicStream* stream = v.stream.get();
  // A stream goes round by itself; its position never wraps.
  const double length = stream ? std::numeric_limits<double>::infinity() : static_cast<double>(s.size());
  const bool loop = v.clip->loop;
  const float bus = busGain[Index(v.bus)];
  const float left = v.left;
  const float right = v.right;
  for (int i = 0; i < frames; ++i) {
    if (v.position >= length) {
      if (!loop) {
        finished = true;
        return;
      }
      // Subtracting the length instead of resetting to 0 keeps the fraction, so the loop stays in
      // time.
      v.position -= length;
    }
    const auto at = static_cast<uint64_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(at));
    float here = 0;
    float next = 0;
    if (stream) {
      here = SoundClip::ToFloat(stream->At(at));
      next = SoundClip::ToFloat(stream->At(at + 1));
    } else {
      here = SoundClip::ToFloat(s[at]);
      // The last sample blends towards the first in a loop and towards itself in a one-shot, which
      // avoids reading past the end.
      next = SoundClip::ToFloat(s[at + 1 < s.size() ? at + 1 : (loop ? 0 : at)]);
    }
    // Linear interpolation: position 10.25 takes three quarters of sample 10 and one quarter of
    // sample 11.
    float sample = (here + (next - here) * frac) * bus;
    v.position += v.step;
    // Only music fades; everything else skips this.
    if (v.fade != v.fadeTarget) {
      v.fade = v.fade < v.fadeTarget ? std::min(v.fadeTarget, v.fade + v.fadeStep)
                                     : std::max(v.fadeTarget, v.fade - v.fadeStep);
      if (v.fade <= 0 && v.fadeTarget <= 0) {
        finished = true;
        return;
      }
    }
    sample *= v.fade;
    stereo[2 * i] += sample * left;
    stereo[2 * i + 1] += sample * right;
  }
  // Frames before the new position are released for refilling; the one it stands in is still
  // needed by the next block.
  if (stream) stream->Taken(static_cast<uint64_t>(v.position));
}

}  // namespace platform
