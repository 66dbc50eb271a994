#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace game::sound {

// 16-bit mono PCM WAV at SAMPLE_RATE. Samples are clamped to -1..1 and rounded, so
// the same samples give the same bytes.
std::vector<uint8_t> EncodeWav(const Samples& samples);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace game::sound
