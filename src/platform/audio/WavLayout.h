#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Where a WAV file keeps its sound: 16-bit PCM frames of `channels` samples from byte
// `dataAt`.
struct WavLayout {
  std::string file;
  int channels = 1;
  int sampleRate = 44100;
  std::size_t dataAt = 0;
  std::size_t frames = 0;
};

}  // namespace platform
