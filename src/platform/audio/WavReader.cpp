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

// G.711 mu-law back to a linear 16-bit value.
int MuLawToLinear(uint8_t code) {
  code = static_cast<uint8_t>(~code);
  const int segment = (code >> 4) & 0x07;
  const int magnitude = ((((code & 0x0f) << 3) + 0x84) << segment) - 0x84;
  return (code & 0x80) ? -magnitude : magnitude;
}

}  // namespace

std::optional<SoundClip> WavReader::Decode(std::span<const uint8_t> b, std::string* error) {
  if (b.size() < 12 || !Is(b, 0, "RIFF") || !Is(b, 8, "WAVE")) return Fail(error, "not a WAV file");
  int channels = 0;
  int rate = 0;
  bool muLaw = false;
  bool formatSeen = false;
  // Chunks: "fmt " first, then "data"; others (lists, cues) are skipped.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Read(b, at + 4, 4);
    const size_t body = at + 8;
    if (size > b.size() - body) return Fail(error, "a chunk runs past the end of the file");
    if (Is(b, at, "fmt ")) {
      if (size < 16) return Fail(error, "the format chunk is too short");
      const uint32_t tag = Read(b, body, 2);
      const uint32_t bits = Read(b, body + 14, 2);
      muLaw = tag == 7 && bits == 8;
      if (!muLaw && (tag != 1 || bits != 16)) return Fail(error, "only 16-bit PCM and 8-bit mu-law are read");
      channels = static_cast<int>(Read(b, body + 2, 2));
      rate = static_cast<int>(Read(b, body + 4, 4));
      if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000) return Fail(error, "unsupported layout");
      formatSeen = true;
    } else if (Is(b, at, "data")) {
      if (!formatSeen) return Fail(error, "the data comes before the format");
      SoundClip clip;
      clip.sampleRate = rate;
      const size_t sampleBytes = muLaw ? 1 : 2;
      const size_t step = sampleBytes * static_cast<size_t>(channels);
      const size_t frames = size / step;
      clip.samples.resize(frames);
      const uint8_t* data = b.data() + body;
      for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (size_t c = 0; c < static_cast<size_t>(channels); ++c) {
          const uint8_t* sample = data + i * step + sampleBytes * c;
          const int raw = muLaw ? MuLawToLinear(sample[0])
                                : static_cast<int16_t>(static_cast<uint16_t>(sample[0] | (sample[1] << 8)));
          sum += static_cast<float>(raw) / 32768.0f;
        }
        clip.samples[i] = sum / static_cast<float>(channels);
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
