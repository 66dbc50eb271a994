// Any bytes in the settings file: the loader must never crash, and what it keeps
// must read back the same after a save.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "FuzzTempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = cavekey::fuzzing::TempFolder("settings");
  std::filesystem::remove(folder / platform::Settings::FILE_NAME);
  cavekey::fuzzing::WriteBytes(folder / platform::Settings::FILE_NAME, data, size);
  platform::Log log;
  log.SetQuiet(true);
  auto settings = std::make_unique<platform::Settings>(folder, &log);
  const auto before = settings->values();
  settings->SetInt("fuzz", before.count("fuzz") ? before.at("fuzz") + 1 : 1);
  settings.reset();
  platform::Settings again(folder, &log);
  for (const auto& [key, value] : before) {
    if (key != "fuzz" && again.GetInt(key) != value) std::abort();
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().filename() != platform::Settings::FILE_NAME) std::filesystem::remove_all(entry.path(), ec);
  }
  return 0;
}
