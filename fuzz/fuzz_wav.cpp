// Any bytes as a sound file: decoded in memory and from a file, checked as music and
// streamed; refused with a reason or read, never a crash or a read past the end.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "FuzzTempFolder.h"
#include "StreamFuzzSupport.h"
#include "platform/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = cavekey::fuzzing::TempFolder("wav") / "sound.wav";
  std::string error;
  platform::WavReader::Decode(std::span<const uint8_t>(data, size), &error);
  cavekey::fuzzing::WriteBytes(file, data, size);
  platform::WavReader::ReadFile(file.string(), &error);
  cavekey::fuzzing::StreamTheme(platform::WavReader::ReadLayout(file.string(), &error), &error);
  return 0;
}
