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
  // An effect is held decoded (a minute and a half of mono at 44.1 kHz fits); music plays
  // from its file, a theme of several minutes in stereo.
  static constexpr std::uintmax_t MAX_EFFECT_BYTES = 8u << 20;
  static constexpr std::uintmax_t MAX_MUSIC_BYTES = 128u << 20;

  static std::optional<SoundClip> Decode(std::span<const uint8_t> bytes, std::string* error);
  // Reads the chunk headers, then the samples a block at a time, so the file is never
  // held whole beside them. With samples false it only checks the file and gives the
  // clip without its samples (for runs that play nothing).
  // Only a regular file of at most maxBytes is opened.
  static std::optional<SoundClip> ReadFile(const std::string& path, std::string* error, bool samples = true,
                                           std::uintmax_t maxBytes = MAX_EFFECT_BYTES);
  // Checks the file and says where its sound is, reading none of it.
  static std::optional<WavLayout> ReadLayout(const std::string& path, std::string* error,
                                             std::uintmax_t maxBytes = MAX_MUSIC_BYTES);
  // Frames laid out as the file's to mono samples.
  static void Fold(const uint8_t* data, size_t frames, const WavLayout& layout, int16_t* out);
};

}  // namespace platform
