// Any bytes in the settings file: the loader must never crash, and what it keeps
// must read back the same after a save.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cavekey-fuzz-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / platform::Settings::FILE_NAME, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::Log log;
  log.SetQuiet(true);
  platform::Settings settings(folder, &log);
  const auto before = settings.values();
  settings.SetInt("fuzz", 1);
  platform::Settings again(folder, &log);
  for (const auto& [key, value] : before) {
    if (key != "fuzz" && again.GetInt(key) != value) std::abort();
  }
  return 0;
}
