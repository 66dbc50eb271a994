#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/SoundClip.h"

namespace platform {

// Reads 16-bit PCM and 8-bit mu-law WAV files, mono or stereo (stereo is folded to mono). Anything
// else, or a truncated file, is refused with a reason.
class WavReader {
 public:
  static std::optional<SoundClip> Decode(std::span<const uint8_t> bytes, std::string* error);
  static std::optional<SoundClip> ReadFile(const std::string& path, std::string* error);
};

}  // namespace platform
