// Any sequence of stored-setting operations (writes of any value, batches, restarts):
// what a restart reads back is exactly what was last stored, as a plain map says.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsBatch.h"

namespace {

const char* const KEYS[] = {"coin_counter_pref", "currentLevelPref",  "restartClickPref",   "selectedHero",
                            "calvoUnLockedPref", "santaUnLockedPref", "selectedWeaponPref", "k\"ey\\ \u00e9"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = cavekey::fuzzing::TempFolder("settings-values");
  std::filesystem::remove(folder / platform::Settings::FILE_NAME);
  platform::Log log;
  log.SetQuiet(true);
  auto settings = std::make_unique<platform::Settings>(folder, &log);
  std::vector<std::unique_ptr<platform::SettingsBatch>> batches;
  std::map<std::string, int32_t> stored;   // on disk
  std::map<std::string, int32_t> current;  // in memory
  size_t at = 0;
  while (at < size) {
    const uint8_t op = data[at++];
    switch (op % 4) {
      case 0: {  // write
        int32_t value = 0;
        const size_t n = std::min(sizeof value, size - at);
        std::memcpy(&value, data + at, n);
        at += n;
        const std::string key = KEYS[(op >> 2) % (sizeof KEYS / sizeof *KEYS)];
        settings->SetInt(key, value);
        current[key] = value;
        if (batches.empty()) stored = current;
        break;
      }
      case 1:
        if (batches.size() < 4) batches.push_back(std::make_unique<platform::SettingsBatch>(*settings));
        break;
      case 2:
        if (!batches.empty()) {
          batches.pop_back();
          if (batches.empty()) stored = current;
        }
        break;
      case 3:
        if (op & 4) {
          // The file holds what was stored, never half a batch.
          platform::Settings peek(folder, &log);
          if (peek.values() != stored) std::abort();
        } else {
          // A restart; ending the open batches stores their writes first.
          batches.clear();
          stored = current;
          settings.reset();
          settings = std::make_unique<platform::Settings>(folder, &log);
          if (settings->values() != stored) std::abort();
        }
        break;
    }
    for (const auto& [key, value] : current) {
      if (settings->GetInt(key) != value) std::abort();
    }
  }
  batches.clear();
  settings.reset();
  platform::Settings again(folder, &log);
  if (again.values() != current) std::abort();
  return 0;
}
