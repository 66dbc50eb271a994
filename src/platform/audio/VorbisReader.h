#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/WavLayout.h"

struct stb_vorbis;

namespace platform {

// An Ogg Vorbis file decoded a block at a time, folded to mono: stb_vorbis (Debian's
// libstb-dev), the same decoder in the desktop and the browser build. Its length comes
// from the last page, so a loop decodes to exactly the samples it was made of.
class VorbisDecoder {
 public:
  // What a file may hold: its bytes (read whole, through RegularFile, so a FIFO or a
  // device is refused as every other file is) and the frames it decodes to.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 32u << 20;
  static constexpr std::size_t MAX_FRAMES = 64u << 20;
  // What the decoder may work in: ample for every baked sound (VorbisLoopTest decodes each).
  static constexpr std::size_t ARENA_BYTES = 1u << 20;

  // nullptr (error set) when the file can't be opened, is too large or is not Ogg Vorbis.
  static std::unique_ptr<VorbisDecoder> Open(const std::string& path, std::string* error);
  ~VorbisDecoder();
  VorbisDecoder(const VorbisDecoder&) = delete;
  VorbisDecoder& operator=(const VorbisDecoder&) = delete;

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  // Up to count frames; fewer only at the end of the file or on a fault.
  std::size_t Read(int16_t* out, std::size_t count);
  // Back to the first frame, for the next time round a loop.
  bool Restart();

 private:
  VorbisDecoder() = default;
  // The file's bytes, which stb_vorbis decodes from in place, and the memory it works in:
  // its own, so a file it refuses half-way leaves nothing allocated behind.
  std::string bytes_;
  std::vector<char> arena_;
  stb_vorbis* vorbis_ = nullptr;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::size_t frames_ = 0;
};

class VorbisReader {
 public:
  // The whole sound (effects); with samples false the file is only checked.
  static std::optional<SoundClip> ReadFile(const std::string& path, std::string* error, bool samples = true);
  // Checks the file and gives its length and rate, for MusicStream to decode as it plays.
  static std::optional<WavLayout> ReadLayout(const std::string& path, std::string* error);
  // Whether a file name is one of these.
  static bool Handles(const std::string& path);
};

}  // namespace platform
