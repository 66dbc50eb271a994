/*
 * Turns WAV data into mono 16-bit samples, or into a description of where those samples lie.
 * Memory and file input share one path through the Bytes interface: Layout walks the chunk headers
 * and checks the format, then Parse reads the sound in blocks and hands each to Fold. ReadLayout
 * stops after the header walk, and Fold is public so that frames read elsewhere can be converted
 * the same way. A failure is an empty optional, with the reason stored if the caller gave a place
 * for it.
 */
#include "platform/audio/WavReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/core/RegularFile.h"

namespace platform {
namespace {

// Bytes of a WAV file by position: in memory, or read from the file on demand.
class Bytes {
 public:
  virtual ~Bytes() = default;
  virtual size_t size() const = 0;
  // Copies [at, at + count) to out; false when it cannot be read.
  virtual bool Read(size_t at, size_t count, uint8_t* out) = 0;
};

class MemoryBytes final : public Bytes {
 public:
  explicit MemoryBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  size_t size() const override { return bytes_.size(); }
  // There is no range check here: Layout and Parse ask only for ranges they have already held
  // against size().
  bool Read(size_t at, size_t count, uint8_t* out) override {
    std::copy_n(bytes_.data() + at, count, out);
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
};

class FileBytes final : public Bytes {
 public:
  explicit FileBytes(const RegularFile& file) : file_(file) {}
  size_t size() const override { return static_cast<size_t>(file_.size()); }
  bool Read(size_t at, size_t count, uint8_t* out) override { return file_.ReadAt(at, count, out); }

 private:
  // Not owned: the RegularFile must outlive this object, so callers declare it first.
  const RegularFile& file_;
};

// Little-endian and at most four bytes: 44 AC 00 00 gives 0xAC44, which is 44100.
uint32_t Read(const uint8_t* b, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[i]) << (8 * i);
  return v;
}

bool Is(const uint8_t* b, const char* four) { return std::memcmp(b, four, 4) == 0; }

// G.711 mu-law back to a linear 16-bit value.
int MuLawToLinear(uint8_t code) {
  // Codes are stored inverted. After this, bit 7 is the sign, bits 4 to 6 the segment and the low
  // four bits the step within it. The bias 0x84 goes in before the shift and comes off after it:
  // 0xFF becomes 0 and decodes to 0, while 0x00 becomes 0xFF and decodes to -((120 + 132) * 128 -
  // 132) = -32124.
  code = static_cast<uint8_t>(~code);
  const int segment = (code >> 4) & 0x07;
  const int magnitude = ((((code & 0x0f) << 3) + 0x84) << segment) - 0x84;
  return (code & 0x80) ? -magnitude : magnitude;
}

template <class T>
std::optional<T> Fail(std::string* error, std::string why) {
  if (error) *error = why;
  return std::nullopt;
}

std::optional<WavLayout> Layout(Bytes& b, std::string* error) {
  const size_t total = b.size();
  std::array<uint8_t, 16> head{};
  if (total < 12 || !b.Read(0, 12, head.data())) return Fail<WavLayout>(error, "not a WAV file");
  if (!Is(head.data(), "RIFF") || !Is(head.data() + 8, "WAVE")) return Fail<WavLayout>(error, "not a WAV file");
  WavLayout layout;
  bool formatSeen = false;
  // Chunks: "fmt " first, then "data"; others (lists, cues) are skipped.
  for (size_t at = 12; at + 8 <= total;) {
    if (!b.Read(at, 8, head.data())) return Fail<WavLayout>(error, "cannot be read");
    const uint32_t size = Read(head.data() + 4, 4);
    const size_t body = at + 8;
    // The loop condition guarantees body <= total, so the subtraction cannot wrap, whereas body +
    // size could where size_t has 32 bits.
    if (size > total - body) return Fail<WavLayout>(error, "a chunk runs past the end of the file");
    if (Is(head.data(), "fmt ")) {
      if (size < 16) return Fail<WavLayout>(error, "the format chunk is too short");
      // This overwrites the chunk's name and size in head; both have already been used by now.
      if (!b.Read(body, 16, head.data())) return Fail<WavLayout>(error, "cannot be read");
      const uint32_t tag = Read(head.data(), 2);
      const uint32_t bits = Read(head.data() + 14, 2);
      layout.muLaw = tag == 7 && bits == 8;
      if (!layout.muLaw && (tag != 1 || bits != 16)) {
        return Fail<WavLayout>(error, "only 16-bit PCM and 8-bit mu-law are read");
      }
      layout.channels = static_cast<int>(Read(head.data() + 2, 2));
      layout.sampleRate = static_cast<int>(Read(head.data() + 4, 4));
      // A rate too large for int turns negative in the cast and is refused here too. At least one
      // channel also means FrameBytes is never zero in the division below.
      if (layout.channels < 1 || layout.channels > 2 || layout.sampleRate < 8000 || layout.sampleRate > 192000) {
        return Fail<WavLayout>(error, "unsupported layout");
      }
      formatSeen = true;
    } else if (Is(head.data(), "data")) {
      if (!formatSeen) return Fail<WavLayout>(error, "the data comes before the format");
      layout.dataAt = body;
      // A trailing partial frame is dropped: 10 bytes of 16-bit stereo give 2 frames. An empty
      // data chunk is accepted with 0 frames.
      layout.frames = size / layout.FrameBytes();
      return layout;
    }
    // Chunks start at even offsets, so an odd size is followed by a pad byte: a 5-byte body at 20
    // puts the next header at 26.
    at = body + size + (size & 1);
  }
  return Fail<WavLayout>(error, "no sound data");
}

std::optional<SoundClip> Parse(Bytes& b, std::string* error, bool samples) {
  const std::optional<WavLayout> layout = Layout(b, error);
  if (!layout) return std::nullopt;
  SoundClip clip;
  clip.sampleRate = layout->sampleRate;
  if (!samples) return clip;
  const size_t step = layout->FrameBytes();
  clip.samples.resize(layout->frames);
  constexpr size_t BLOCK_FRAMES = 16384;
  // Sized for the largest block needed: 40000 frames are read as 16384, 16384 and 7232. With no
  // frames the buffer is empty and the loop never runs.
  std::vector<uint8_t> block(std::min(layout->frames, BLOCK_FRAMES) * step);
  for (size_t done = 0; done < layout->frames;) {
    const size_t count = std::min(layout->frames - done, BLOCK_FRAMES);
    if (!b.Read(layout->dataAt + done * step, count * step, block.data()))
      return Fail<SoundClip>(error, "cannot be read");
    WavReader::Fold(block.data(), count, *layout, clip.samples.data() + done);
    done += count;
  }
  return clip;
}

}  // namespace

std::optional<SoundClip> WavReader::Decode(std::span<const uint8_t> bytes, std::string* error) {
  MemoryBytes source(bytes);
  return Parse(source, error, true);
}

std::optional<SoundClip> WavReader::ReadFile(const std::string& path, std::string* error, bool samples,
                                             std::uintmax_t maxBytes) {
  const RegularFile file = RegularFile::Open(path, maxBytes);
  if (!file.ok()) return Fail<SoundClip>(error, OpenFault(file));
  FileBytes source(file);
  return Parse(source, error, samples);
}

std::optional<WavLayout> WavReader::ReadLayout(const std::string& path, std::string* error, std::uintmax_t maxBytes) {
  const RegularFile file = RegularFile::Open(path, maxBytes);
  if (!file.ok()) return Fail<WavLayout>(error, OpenFault(file));
  FileBytes source(file);
  std::optional<WavLayout> layout = Layout(source, error);
  // Layout sees only bytes and leaves file empty, so the path is filled in here.
  if (layout) layout->file = path;
  return layout;
}

void WavReader::Fold(const uint8_t* data, size_t frames, const WavLayout& layout, int16_t* out) {
  const size_t channels = static_cast<size_t>(layout.channels);
  const size_t sampleBytes = layout.muLaw ? 1 : 2;
  for (size_t i = 0; i < frames; ++i) {
    // 32 bits hold the sum of two full-scale samples. The mean still fits 16 bits: -65536 becomes
    // -65537 / 2 = -32768, and 3 + 4 becomes 8 / 2 = 4.
    int32_t sum = 0;
    for (size_t c = 0; c < channels; ++c) {
      const uint8_t* sample = data + (i * channels + c) * sampleBytes;
      sum += layout.muLaw ? MuLawToLinear(sample[0])
                          : static_cast<int16_t>(static_cast<uint16_t>(sample[0] | (sample[1] << 8)));
    }
    // Two channels fold to their mean, rounded half away from zero.
    out[i] = static_cast<int16_t>(channels == 1 ? sum : (sum + (sum < 0 ? -1 : 1)) / 2);
  }
}

}  // namespace platform
