#include "platform/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

uint32_t Read(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
  return v;
}

bool Is(std::span<const uint8_t> b, size_t at, const char* four) { return std::memcmp(b.data() + at, four, 4) == 0; }

std::optional<SoundClip> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<SoundClip> WavReader::Decode(std::span<const uint8_t> b, std::string* error) {
  if (b.size() < 12 || !Is(b, 0, "RIFF") || !Is(b, 8, "WAVE")) return Fail(error, "not a WAV file");
  int channels = 0;
  int rate = 0;
  bool formatSeen = false;
  // Chunks: "fmt " first, then "data"; others (lists, cues) are skipped.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Read(b, at + 4, 4);
    const size_t body = at + 8;
    if (size > b.size() - body) return Fail(error, "a chunk runs past the end of the file");
    if (Is(b, at, "fmt ")) {
      if (size < 16) return Fail(error, "the format chunk is too short");
      if (Read(b, body, 2) != 1 || Read(b, body + 14, 2) != 16) return Fail(error, "only 16-bit PCM is read");
      channels = static_cast<int>(Read(b, body + 2, 2));
      rate = static_cast<int>(Read(b, body + 4, 4));
      if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000) return Fail(error, "unsupported layout");
      formatSeen = true;
    } else if (Is(b, at, "data")) {
      if (!formatSeen) return Fail(error, "the data comes before the format");
      SoundClip clip;
      clip.sampleRate = rate;
      const size_t frames = size / (2u * static_cast<size_t>(channels));
      clip.samples.resize(frames);
      const uint8_t* data = b.data() + body;
      const size_t step = 2u * static_cast<size_t>(channels);
      for (size_t i = 0; i < frames; ++i) {
        int32_t sum = 0;
        for (size_t c = 0; c < static_cast<size_t>(channels); ++c) {
          const uint8_t* pcm = data + i * step + 2 * c;
          sum += static_cast<int16_t>(static_cast<uint16_t>(pcm[0] | (pcm[1] << 8)));
        }
        // Two channels fold to their mean, rounded half away from zero.
        clip.samples[i] = static_cast<int16_t>(channels == 1 ? sum : (sum + (sum < 0 ? -1 : 1)) / 2);
      }
      return clip;
    }
    at = body + size + (size & 1);
  }
  return Fail(error, "no sound data");
}

std::optional<SoundClip> WavReader::ReadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Fail(error, "cannot be opened");
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return Fail(error, "cannot be read");
  }
  return Decode(bytes, error);
}

}  // namespace platform
