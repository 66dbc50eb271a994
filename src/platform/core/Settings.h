#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Log;

// Stored settings: 32-bit integers by text key, a missing key reading 0. With a folder,
// every stored operation replaces the file atomically (one temporary file, flushed, then
// renamed over it), so a kill at any moment leaves either the old or the new file.
//
// One game at a time owns a save folder: it holds an advisory lock on the folder while
// it runs. A second copy reads the same progress but plays without saving, and says so
// through notSavingReason(); so does a game whose file can't be read (permissions, not
// a regular file), which leaves the file alone. A file that does not parse (or is over
// MAX_FILE_BYTES) is moved aside; a single bad value drops that key alone.
class Settings {
 public:
  static constexpr const char* FILE_NAME = "settings.json";
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;

  // In memory only (tests, --check).
  Settings() = default;
  // Backed by FILE_NAME in folder, which is created if missing.
  Settings(std::filesystem::path folder, Log* log);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int32_t GetInt(const std::string& key) const;
  // Stores at once, or when the outermost open SettingsBatch ends.
  void SetInt(const std::string& key, int32_t value);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  const std::map<std::string, int32_t>& values() const { return values_; }
  // Reads the file again (a restart of the process, in tests).
  void Reload();

  std::optional<std::filesystem::path> filePath() const;
  // Runs after every write that reached the file (the browser then copies the save
  // folder into its own storage).
  void SetSavedHandler(std::function<void()> handler) { onSaved_ = std::move(handler); }
  // Empty while progress is saved; otherwise one sentence for the player saying why not.
  const std::string& notSavingReason() const { return notSaving_; }
  // Writes that failed (a full disk, a folder made read-only), counted so a screen can
  // tell the player each time, and one sentence for the player about the last.
  int failedWrites() const { return failedWrites_; }
  const std::string& lastWriteFault() const { return lastWriteFault_; }

 private:
  friend class SettingsBatch;
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  void LockFolder();
  void RemoveStaleTemporaries();
  void Load();
  void ReadValues(const std::string& text);
  void MoveAside(const std::string& why);
  void StopSaving(const std::string& reason);
  void Save();

  std::optional<std::filesystem::path> folder_;
  Log* log_ = nullptr;
  std::map<std::string, int32_t> values_;
  int folderFd_ = -1;
  int batchDepth_ = 0;
  bool unsaved_ = false;
  std::string notSaving_;
  int failedWrites_ = 0;
  std::string lastWriteFault_;
  std::function<void()> onSaved_;
};

}  // namespace platform
