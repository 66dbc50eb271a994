// Any bytes as an Ogg Vorbis sound: decoded whole as an effect, checked as music and
// streamed round its loop; refused with a reason or played, never a crash or a read past
// the end.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzTempFolder.h"
#include "StreamFuzzSupport.h"
#include "platform/audio/VorbisReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = cavekey::fuzzing::TempFolder("ogg") / "sound.ogg";
  std::string error;
  cavekey::fuzzing::WriteBytes(file, data, size);
  platform::VorbisReader::ReadFile(file.string(), &error);
  cavekey::fuzzing::StreamTheme(platform::VorbisReader::ReadLayout(file.string(), &error), &error);
  return 0;
}
