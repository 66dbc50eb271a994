#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/WavLayout.h"
#include "platform/core/RegularFile.h"

namespace platform {

class VorbisDecoder;

// A theme played from its file, round and round: the game's frame reads a little ahead
// (Fill), the sound device's thread takes samples (At, Taken), and the theme is never
// whole in memory. Frame numbers count on past the end of the file, once per time
// round. One stream per playing voice, so a theme fading out and the same theme
// starting again each keep their own place.
class MusicStream {
 public:
  // Frames held; Fill keeps all but one block of them read ahead (1.4 s at 44.1 kHz).
  static constexpr std::size_t CAPACITY = 1u << 16;
  static constexpr std::size_t BLOCK = 4096;

  // nullptr (error set) when the file cannot be opened (or is no longer a regular file).
  static std::unique_ptr<MusicStream> Open(const WavLayout& layout, std::string* error);
  ~MusicStream();

  const WavLayout& layout() const { return layout_; }
  // Game thread: reads on from the file until the buffer is full again. False on a read
  // fault (the stream then plays silence), with error set the first time only.
  bool Fill(std::string* error = nullptr);
  // Sound thread: the sample at frame n, silence where the reading has not got yet.
  int16_t At(std::uint64_t frame) const;
  // Sound thread: frames before this one will not be asked for again.
  void Taken(std::uint64_t frame);

 private:
  explicit MusicStream(const WavLayout& layout);
  // count frames from frame inFile of the file into out; false on a read fault.
  bool Read(std::uint64_t inFile, std::size_t count, int16_t* out);

  WavLayout layout_;
  RegularFile file_;
  // Ogg Vorbis decodes in order, starting again at the top of each time round.
  std::unique_ptr<VorbisDecoder> decoder_;
  std::vector<int16_t> ring_;
  std::vector<std::uint8_t> bytes_;
  // Frames [taken_, filled_) are in the ring, frame n at n % CAPACITY.
  std::atomic<std::uint64_t> filled_{0};
  std::atomic<std::uint64_t> taken_{0};
  bool failed_ = false;
};

}  // namespace platform
