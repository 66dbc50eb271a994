/*
 * Turns float samples into the bytes of a mono WAV file and saves byte lists to disk. EncodeWav
 * builds header and data in memory through Put and Tag, taking each sample through MuLaw or
 * straight to 16-bit PCM. WriteFile knows nothing of audio, so callers encode first and pass the
 * bytes on.
 */
#include "sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace game::sound {
namespace {

// Lowest byte first, as RIFF requires, whatever the machine's own order: Put(out, 44100, 2)
// appends 0x44, then 0xac.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xff));
}

void Tag(std::vector<uint8_t>& out, const char* four) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(four[i]));
}

// G.711 mu-law: sign, a 3-bit segment and 4 bits within it, all bits inverted.
uint8_t MuLaw(float s) {
  constexpr int BIAS = 0x84;
  constexpr int CLIP = 32635;
  int value = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  const int sign = value < 0 ? 0x80 : 0;
  // Clipping before adding the bias keeps the sum at 32635 + 132 = 32767 at most, within the 15
  // bits the segment search covers.
  value = std::min(std::abs(value), CLIP) + BIAS;
  int segment = 7;
  // The bias also guarantees a set bit at 0x80 or above. Silence gives 132, so the search ends at
  // segment 0 with mantissa 0, and the inverted byte is 0xff.
  for (int mask = 0x4000; segment > 0 && (value & mask) == 0; mask >>= 1) --segment;
  const int mantissa = (value >> (segment + 3)) & 0x0f;
  return static_cast<uint8_t>(~(sign | (segment << 4) | mantissa));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Samples& samples, WavFormat format) {
  const uint32_t sampleBytes = format.muLaw ? 1 : 2;
  const uint32_t rate = static_cast<uint32_t>(format.rate);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sampleBytes);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  Tag(out, "RIFF");
  // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
  Put(out, 36 + dataBytes, 4);
  Tag(out, "WAVE");
  Tag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, format.muLaw ? 7 : 1, 2);  // mu-law or PCM
  Put(out, 1, 2);                     // mono
  Put(out, rate, 4);
  Put(out, rate * sampleBytes, 4);
  Put(out, sampleBytes, 2);
  Put(out, sampleBytes * 8, 2);
  Tag(out, "data");
  Put(out, dataBytes, 4);
  for (float s : samples) {
    if (format.muLaw) {
      out.push_back(MuLaw(s));
      continue;
    }
    const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<uint16_t>(value), 2);
  }
  return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace game::sound
