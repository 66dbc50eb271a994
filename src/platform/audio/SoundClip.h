#pragma once

#include <string>
#include <vector>

namespace platform {

// One decoded sound: mono samples from -1 to 1 at the mixer's rate.
struct SoundClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;
  // Music loops round; effects play once.
  bool loop = false;
};

}  // namespace platform
