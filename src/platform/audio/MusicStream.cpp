#include "platform/audio/MusicStream.h"

#include <algorithm>

#include "platform/audio/WavReader.h"

namespace platform {

std::unique_ptr<MusicStream> MusicStream::Open(const WavLayout& layout, std::string* error) {
  std::unique_ptr<MusicStream> stream(new MusicStream(layout));
  stream->file_ = RegularFile::Open(layout.file, WavReader::MAX_MUSIC_BYTES);
  if (!stream->file_.ok() || layout.frames == 0) {
    if (error) *error = layout.file + ": cannot be opened";
    return nullptr;
  }
  return stream;
}

bool MusicStream::Fill(std::string* error) {
  if (failed_) return false;
  const std::size_t step = layout_.FrameBytes();
  std::uint64_t filled = filled_.load(std::memory_order_relaxed);
  for (;;) {
    const std::uint64_t taken = taken_.load(std::memory_order_acquire);
    if (filled - taken >= CAPACITY - BLOCK) return true;
    const std::uint64_t room = taken + CAPACITY - BLOCK - filled;
    // One block at most, never past the end of the file or of the ring.
    const std::uint64_t inFile = filled % layout_.frames;
    const std::size_t atRing = static_cast<std::size_t>(filled % CAPACITY);
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>({room, BLOCK, layout_.frames - inFile, CAPACITY - atRing}));
    bytes_.resize(count * step);
    if (!file_.ReadAt(layout_.dataAt + inFile * step, bytes_.size(), bytes_.data())) {
      failed_ = true;
      if (error) *error = layout_.file + ": cannot be read";
      return false;
    }
    WavReader::Fold(bytes_.data(), count, layout_, ring_.data() + atRing);
    filled += count;
    filled_.store(filled, std::memory_order_release);
  }
}

int16_t MusicStream::At(std::uint64_t frame) const {
  if (frame >= filled_.load(std::memory_order_acquire) || frame < taken_.load(std::memory_order_relaxed)) return 0;
  return ring_[static_cast<std::size_t>(frame % CAPACITY)];
}

void MusicStream::Taken(std::uint64_t frame) {
  // Never back, and never past what was read: an underrun skips ahead no further.
  const std::uint64_t upTo = std::min(frame, filled_.load(std::memory_order_acquire));
  if (upTo > taken_.load(std::memory_order_relaxed)) taken_.store(upTo, std::memory_order_release);
}

}  // namespace platform
