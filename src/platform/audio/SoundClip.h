#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/WavLayout.h"

namespace platform {

// One decoded sound: mono 16-bit samples at the mixer's rate. The baked files hold no
// more than 16 bits, and floats would take twice the memory (music is most of it).
struct SoundClip {
  static constexpr float FULL_SCALE = 32768.0f;
  // -1..1 to a sample, rounded and clipped.
  static int16_t ToSample(float value) {
    return static_cast<int16_t>(std::clamp(std::lround(value * FULL_SCALE), -32768L, 32767L));
  }
  static float ToFloat(int16_t sample) { return static_cast<float>(sample) / FULL_SCALE; }

  std::string name;
  std::vector<int16_t> samples;
  // Set for music, which plays from its file a little at a time (samples stay empty):
  // see MusicStream.
  std::optional<WavLayout> stream;
  int sampleRate = 44100;
  // Music loops round; effects play once.
  bool loop = false;
};

}  // namespace platform
