/*
 * Turns a clip's key lists into bone offsets and turns at a given time. Blend and Add reduce the
 * time to a phase once, then sample each track on a Catmull-Rom curve and mix the value into the
 * pose through Channel. A channel without a track keeps what the pose held.
 */
#include "platform/rig/RigClip.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

float& Channel(RigPose& pose, const RigTrack& track) {
  BonePose& bone = pose[track.bone];
  switch (track.channel) {
    case RigChannel::OFFSET_X:
      return bone.offset.x;
    case RigChannel::OFFSET_Y:
      return bone.offset.y;
    case RigChannel::ROTATION:
      break;
  }
  return bone.rotation;
}

}  // namespace

float RigClip::Phase(float time) const {
  const float length = duration > 0 ? duration : 1;
  if (!loop) return std::clamp(time / length, 0.0f, 1.0f);
  float phase = std::fmod(time / length, 1.0f);
  // fmod keeps the sign of the time, so a quarter clip before zero gives -0.25 and becomes 0.75.
  if (phase < 0) phase += 1;
  return phase;
}

float RigClip::Sample(const RigTrack& track, float time) const { return SampleAt(track, Phase(time)); }

float RigClip::SampleAt(const RigTrack& track, float phase) const {
  const auto& k = track.keys;
  const int n = static_cast<int>(k.size());
  if (n == 0) return 0;
  if (n == 1) return k[0];
  if (loop) {
    const float at = phase * static_cast<float>(n);
    // Rounding can bring the phase up to 1, and i must still name a real key.
    const int i = std::min(static_cast<int>(at), n - 1);
    const float t = at - static_cast<float>(i);
    auto key = [&](int index) {
      // One wrap is enough: indices run from -1 to n + 1, and n is at least 2 here.
      return k[static_cast<size_t>(index < 0 ? index + n : index >= n ? index - n : index)];
    };
    return CatmullRom(key(i - 1), key(i), key(i + 1), key(i + 2), t);
  }
  const float at = phase * static_cast<float>(n - 1);
  // n keys span n - 1 gaps, so phase 1 lands in the last gap with t = 1 and yields the last key.
  const int i = std::min(static_cast<int>(at), n - 2);
  const float t = at - static_cast<float>(i);
  auto key = [&](int index) { return k[static_cast<size_t>(std::clamp(index, 0, n - 1))]; };
  return CatmullRom(key(i - 1), key(i), key(i + 1), key(i + 2), t);
}

void RigClip::Blend(float time, float weight, RigPose& pose) const {
  const float phase = Phase(time);
  for (const RigTrack& track : tracks) {
    float& value = Channel(pose, track);
    value += (SampleAt(track, phase) - value) * weight;
  }
}

void RigClip::Add(float time, float weight, RigPose& pose) const {
  const float phase = Phase(time);
  for (const RigTrack& track : tracks) Channel(pose, track) += SampleAt(track, phase) * weight;
}

}  // namespace platform
