#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Where a WAV file keeps its sound: frames of `channels` samples from byte `dataAt`,
// each sample 16-bit PCM or, in the browser build's files, one byte of G.711 mu-law.
// An Ogg Vorbis file (vorbis) gives only its length and rate; it is decoded in order.
struct WavLayout {
  std::string file;
  int channels = 1;
  bool muLaw = false;
  bool vorbis = false;
  int sampleRate = 44100;
  std::size_t dataAt = 0;
  std::size_t frames = 0;

  std::size_t FrameBytes() const { return static_cast<std::size_t>(channels) * (muLaw ? 1u : 2u); }
};

}  // namespace platform
