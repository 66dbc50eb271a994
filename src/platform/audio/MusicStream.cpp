/*
 * Feeds a theme from its file to the sound thread through a ring of samples, without a lock. Fill,
 * on the game thread, alone writes the ring and filled_; At and Taken run on the sound thread, and
 * Taken alone moves taken_. Each counter is stored with release and loaded with acquire by the
 * other side, so samples are in place before they are counted and done with before they are
 * overwritten.
 */
#include "platform/audio/MusicStream.h"

#include <algorithm>

#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"

namespace platform {

MusicStream::MusicStream(const WavLayout& layout) : layout_(layout), ring_(CAPACITY) {}

MusicStream::~MusicStream() = default;

std::unique_ptr<MusicStream> MusicStream::Open(const WavLayout& layout, std::string* error) {
  std::unique_ptr<MusicStream> stream(new MusicStream(layout));
  bool opened = false;
  if (layout.vorbis) {
    stream->decoder_ = VorbisDecoder::Open(layout.file, nullptr);
    opened = stream->decoder_ && stream->decoder_->frames() == layout.frames;
  } else {
    stream->file_ = RegularFile::Open(layout.file, WavReader::MAX_MUSIC_BYTES);
    opened = stream->file_.ok();
  }
  // A length of zero is refused too, since Fill divides by it to find its place in the file.
  if (!opened || layout.frames == 0) {
    if (error) *error = layout.file + ": cannot be opened";
    return nullptr;
  }
  return stream;
}

bool MusicStream::Read(std::uint64_t inFile, std::size_t count, int16_t* out) {
  if (decoder_) {
    // Reading is always in order, so the top of the file is the start of a time round.
    if (inFile == 0 && filled_.load(std::memory_order_relaxed) > 0 && !decoder_->Restart()) return false;
    return decoder_->Read(out, count) == count;
  }
  const std::size_t step = layout_.FrameBytes();
  bytes_.resize(count * step);
  if (!file_.ReadAt(layout_.dataAt + inFile * step, bytes_.size(), bytes_.data())) return false;
  WavReader::Fold(bytes_.data(), count, layout_, out);
  return true;
}

bool MusicStream::Fill(std::string* error) {
  if (failed_) return false;
  std::uint64_t filled = filled_.load(std::memory_order_relaxed);
  for (;;) {
    const std::uint64_t taken = taken_.load(std::memory_order_acquire);
    if (filled - taken >= CAPACITY - BLOCK) return true;
    const std::uint64_t room = taken + CAPACITY - BLOCK - filled;
    // One block at most, never past the end of the file or of the ring.
    const std::uint64_t inFile = filled % layout_.frames;
    const std::size_t atRing = static_cast<std::size_t>(filled % CAPACITY);
    // With taken 5000 and filled 65000 in a long file, room is 1440 but the ring ends after 536
    // frames, so 536 are read; the next round starts at ring index 0 and reads the other 904.
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>({room, BLOCK, layout_.frames - inFile, CAPACITY - atRing}));
    if (!Read(inFile, count, ring_.data() + atRing)) {
      failed_ = true;
      if (error) *error = layout_.file + ": cannot be read";
      return false;
    }
    filled += count;
    filled_.store(filled, std::memory_order_release);
  }
}

int16_t MusicStream::At(std::uint64_t frame) const {
  if (frame >= filled_.load(std::memory_order_acquire) || frame < taken_.load(std::memory_order_relaxed)) return 0;
  return ring_[static_cast<std::size_t>(frame % CAPACITY)];
}

// If taken_ passed filled_, the unsigned difference in Fill would wrap to a huge number and look
// like a full ring, so reading would stop.
void MusicStream::Taken(std::uint64_t frame) {
  // Never back, and never past what was read: an underrun skips ahead no further.
  const std::uint64_t upTo = std::min(frame, filled_.load(std::memory_order_acquire));
  if (upTo > taken_.load(std::memory_order_relaxed)) taken_.store(upTo, std::memory_order_release);
}

}  // namespace platform
