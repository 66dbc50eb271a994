#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace game::sound {

// How a WAV file stores its samples: the desktop's 16-bit PCM at SAMPLE_RATE, or the
// browser build's 8-bit mu-law (half the bytes, with the quiet parts kept finer).
struct WavFormat {
  int rate = SAMPLE_RATE;
  bool muLaw = false;
};

// A mono WAV file. Samples are clamped to -1..1 and rounded, so the same samples give
// the same bytes.
std::vector<uint8_t> EncodeWav(const Samples& samples, WavFormat format = {});
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace game::sound
