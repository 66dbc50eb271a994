#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/WavLayout.h"

namespace platform {

// Reads 16-bit PCM and 8-bit mu-law WAV files, mono or stereo (stereo is folded to
// mono). Anything else, or a truncated file, is refused with a reason.
class WavReader {
 public:
  static std::optional<SoundClip> Decode(std::span<const uint8_t> bytes, std::string* error);
  // Reads the chunk headers, then the samples a block at a time, so the file is never
  // held whole beside them. With samples false it only checks the file and gives the
  // clip without its samples (for runs that play nothing).
  static std::optional<SoundClip> ReadFile(const std::string& path, std::string* error, bool samples = true);
  // Checks the file and says where its sound is, reading none of it.
  static std::optional<WavLayout> ReadLayout(const std::string& path, std::string* error);
  // Frames laid out as the file's to mono samples.
  static void Fold(const uint8_t* data, size_t frames, const WavLayout& layout, int16_t* out);
};

}  // namespace platform
