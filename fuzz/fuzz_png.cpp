// Any bytes as a picture: an atlas page (chunks checked, then read a strip at a time)
// and a replacement picture (decoded whole); refused with a reason or read, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzTempFolder.h"
#include "platform/render/Image.h"
#include "platform/render/PageStrips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = cavekey::fuzzing::TempFolder("png") / "page.png";
  std::string error;
  // Pictures as large as a page may be take too long per input; the limits are the
  // loader's own, smaller here only to keep the fuzzer quick.
  constexpr int SIDE = 2048;
  platform::Image::DecodePng(data, size, &error, SIDE);
  cavekey::fuzzing::WriteBytes(file, data, size);
  if (platform::Image::ReadPngSize(file, &error, SIDE)) {
    platform::PageStrips strips(file, false, 0);
    while (strips.Next(&error)) {
    }
  }
  return 0;
}
