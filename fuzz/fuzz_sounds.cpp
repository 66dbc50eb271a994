// Any bytes as the sound index (sounds.json) beside the baked sounds: the bank reports
// problems, never crashes, and holds no more than its limits.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzTempFolder.h"
#include "platform/audio/SoundBank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path folder = [] {
    const fs::path dir = cavekey::fuzzing::TempFolder("sounds");
    // A short effect and a theme, so entries naming them load (and stream).
    for (const char* file : {"jump.wav", "coin_pickup.wav", "music_hills.ogg"})
      fs::copy_file(fs::path(CAVEKEY_BUILD_DIR) / "sounds" / file, dir / file);
    return dir;
  }();
  cavekey::fuzzing::WriteBytes(folder / "sounds.json", data, size);
  platform::SoundBank bank;
  bank.Load(folder, true);
  if (bank.size() > platform::SoundBank::MAX_SOUNDS) std::abort();
  for (const std::string& name : bank.Names())
    if (!bank.Find(name)) std::abort();
  return 0;
}
