#pragma once

namespace platform {

class Settings;

// Groups the writes of one stored operation (a purchase: coins and the unlock; a level
// won: coins and the next level) so that they reach the disk in one atomic replacement
// of the file when the outermost batch ends. Batches nest.
class SettingsBatch {
 public:
  explicit SettingsBatch(Settings& settings);
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  Settings& settings_;
};

}  // namespace platform
