#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Log;

// Stored settings: 32-bit integers by text key, a missing key reading 0. With a folder,
// every write replaces the file atomically, so a kill at any moment leaves either the
// old or the new file, never a broken one.
class Settings {
 public:
  static constexpr const char* FILE_NAME = "settings.json";

  // In memory only (tests, --check).
  Settings() = default;
  // Backed by FILE_NAME in folder; the folder is created on the first write.
  Settings(std::filesystem::path folder, Log* log);

  int32_t GetInt(const std::string& key) const;
  void SetInt(const std::string& key, int32_t value);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  const std::map<std::string, int32_t>& values() const { return values_; }
  // Reads the file again (a restart of the process, in tests).
  void Reload();

  std::optional<std::filesystem::path> filePath() const;

 private:
  void Load();
  void Save() const;
  void MoveAside(const std::string& why);

  std::optional<std::filesystem::path> folder_;
  Log* log_ = nullptr;
  std::map<std::string, int32_t> values_;
};

}  // namespace platform
