#include "platform/audio/WavReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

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
  bool Read(size_t at, size_t count, uint8_t* out) override {
    std::copy_n(bytes_.data() + at, count, out);
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
};

class FileBytes final : public Bytes {
 public:
  FileBytes(std::ifstream& in, size_t size) : in_(in), size_(size) {}
  size_t size() const override { return size_; }
  bool Read(size_t at, size_t count, uint8_t* out) override {
    in_.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
  }

 private:
  std::ifstream& in_;
  size_t size_;
};

uint32_t Read(const uint8_t* b, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[i]) << (8 * i);
  return v;
}

bool Is(const uint8_t* b, const char* four) { return std::memcmp(b, four, 4) == 0; }

std::optional<SoundClip> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

// Folds frames of 16-bit PCM into mono samples.
void Fold(const uint8_t* data, size_t frames, size_t channels, int16_t* out) {
  const size_t step = 2 * channels;
  for (size_t i = 0; i < frames; ++i) {
    int32_t sum = 0;
    for (size_t c = 0; c < channels; ++c) {
      const uint8_t* pcm = data + i * step + 2 * c;
      sum += static_cast<int16_t>(static_cast<uint16_t>(pcm[0] | (pcm[1] << 8)));
    }
    // Two channels fold to their mean, rounded half away from zero.
    out[i] = static_cast<int16_t>(channels == 1 ? sum : (sum + (sum < 0 ? -1 : 1)) / 2);
  }
}

std::optional<SoundClip> Parse(Bytes& b, std::string* error, bool samples) {
  const size_t total = b.size();
  std::array<uint8_t, 16> head{};
  if (total < 12 || !b.Read(0, 12, head.data())) return Fail(error, "not a WAV file");
  if (!Is(head.data(), "RIFF") || !Is(head.data() + 8, "WAVE")) return Fail(error, "not a WAV file");
  int channels = 0;
  int rate = 0;
  bool formatSeen = false;
  // Chunks: "fmt " first, then "data"; others (lists, cues) are skipped.
  for (size_t at = 12; at + 8 <= total;) {
    if (!b.Read(at, 8, head.data())) return Fail(error, "cannot be read");
    const uint32_t size = Read(head.data() + 4, 4);
    const size_t body = at + 8;
    if (size > total - body) return Fail(error, "a chunk runs past the end of the file");
    if (Is(head.data(), "fmt ")) {
      if (size < 16) return Fail(error, "the format chunk is too short");
      if (!b.Read(body, 16, head.data())) return Fail(error, "cannot be read");
      if (Read(head.data(), 2) != 1 || Read(head.data() + 14, 2) != 16) return Fail(error, "only 16-bit PCM is read");
      channels = static_cast<int>(Read(head.data() + 2, 2));
      rate = static_cast<int>(Read(head.data() + 4, 4));
      if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000) return Fail(error, "unsupported layout");
      formatSeen = true;
    } else if (Is(head.data(), "data")) {
      if (!formatSeen) return Fail(error, "the data comes before the format");
      SoundClip clip;
      clip.sampleRate = rate;
      if (!samples) return clip;
      const size_t step = 2u * static_cast<size_t>(channels);
      const size_t frames = size / step;
      clip.samples.resize(frames);
      constexpr size_t BLOCK_FRAMES = 16384;
      std::vector<uint8_t> block(std::min(frames, BLOCK_FRAMES) * step);
      for (size_t done = 0; done < frames;) {
        const size_t count = std::min(frames - done, BLOCK_FRAMES);
        if (!b.Read(body + done * step, count * step, block.data())) return Fail(error, "cannot be read");
        Fold(block.data(), count, static_cast<size_t>(channels), clip.samples.data() + done);
        done += count;
      }
      return clip;
    }
    at = body + size + (size & 1);
  }
  return Fail(error, "no sound data");
}

}  // namespace

std::optional<SoundClip> WavReader::Decode(std::span<const uint8_t> bytes, std::string* error) {
  MemoryBytes source(bytes);
  return Parse(source, error, true);
}

std::optional<SoundClip> WavReader::ReadFile(const std::string& path, std::string* error, bool samples) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Fail(error, "cannot be opened");
  const std::streamoff size = in.tellg();
  if (size < 0) return Fail(error, "cannot be read");
  FileBytes source(in, static_cast<size_t>(size));
  return Parse(source, error, samples);
}

}  // namespace platform
