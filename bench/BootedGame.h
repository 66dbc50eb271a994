#pragma once

// The shipped game booted headless from a copy of its content in a folder of the
// benchmark's own, in play at once as after a restart (the restart flag is stored).
// Edit the copy (content()) before Boot.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/FrameDriver.h"
#include "app/Runtime.h"
#include "platform/core/Scene.h"

namespace cavekey::bench {

class BootedGame {
 public:
  explicit BootedGame(const std::string& name) : folder_(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(std::filesystem::path(CAVEKEY_SOURCE_DIR) / "content", content(),
                          std::filesystem::copy_options::recursive);
    Write(folder_ / "save" / "settings.json", R"({"restartClickPref": 1})");
  }
  ~BootedGame() {
    driver_.reset();
    runtime_.reset();
    std::filesystem::remove_all(folder_);
  }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  std::filesystem::path content() const { return folder_ / "content"; }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // False with error() set when the content does not load.
  bool Boot() {
    Options options;
    options.mode = RunMode::HEADLESS;
    options.contentDir = content().string();
    options.saveDir = (folder_ / "save").string();
    options.logFile = (folder_ / "log.txt").string();
    options.ads = "none";
    runtime_ = std::make_unique<Runtime>(options);
    const auto faults = runtime_->Boot();
    if (!faults.empty()) {
      error_ = faults.front();
      return false;
    }
    driver_ = std::make_unique<FrameDriver>(*runtime_);
    return true;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) driver_->Step(runtime_->frameSeconds());
  }

  Runtime& runtime() { return *runtime_; }
  platform::Scene& scene() { return runtime_->scene(); }
  FrameDriver& driver() { return *driver_; }
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<FrameDriver> driver_;
  std::string error_;
};

}  // namespace cavekey::bench
