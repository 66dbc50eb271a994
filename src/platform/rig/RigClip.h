#pragma once

#include <vector>

#include "platform/rig/RigEnums.h"
#include "platform/rig/RigPose.h"

namespace platform {

enum class RigChannel { ROTATION, OFFSET_X, OFFSET_Y };

// Values of one bone channel at evenly spaced keys over the clip. A looping clip wraps
// from the last key back to the first; a one-shot's last key is its end.
struct RigTrack {
  RigBone bone;
  RigChannel channel;
  std::vector<float> keys;
};

// One animation: tracks sampled with Catmull-Rom curves, so motion stays smooth
// through every key.
struct RigClip {
  float duration = 1;
  bool loop = true;
  std::vector<RigTrack> tracks;

  // Sets the channels this clip has, blended over what the pose held by weight (0..1).
  void Blend(float time, float weight, RigPose& pose) const;
  // Adds the clip's channels to the pose, scaled by weight.
  void Add(float time, float weight, RigPose& pose) const;
  float Sample(const RigTrack& track, float time) const;

 private:
  // Where the time falls in the clip, 0..1; the same for every track.
  float Phase(float time) const;
  float SampleAt(const RigTrack& track, float phase) const;
};

}  // namespace platform
