#include "platform/core/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

Settings::Settings(fs::path folder, Log* log) : folder_(std::move(folder)), log_(log) { Load(); }

std::optional<fs::path> Settings::filePath() const {
  if (!folder_) return std::nullopt;
  return *folder_ / FILE_NAME;
}

int32_t Settings::GetInt(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void Settings::SetInt(const std::string& key, int32_t value) {
  values_[key] = value;
  Save();
}

void Settings::Reload() {
  values_.clear();
  Load();
}

void Settings::Load() {
  const auto path = filePath();
  if (!path) return;
  std::error_code ec;
  if (!fs::exists(*path, ec)) return;
  std::ifstream in(*path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    MoveAside("it is not a JSON object");
    return;
  }
  std::map<std::string, int32_t> loaded;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
      MoveAside("the value of \"" + key + "\" is not a 32-bit integer");
      return;
    }
    loaded[key] = static_cast<int32_t>(value.get<int64_t>());
  }
  values_ = std::move(loaded);
}

void Settings::MoveAside(const std::string& why) {
  const fs::path path = *filePath();
  fs::path aside = path;
  aside += ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) {
    aside = path;
    aside += ".corrupt-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (log_) {
    log_->Warn("Settings file " + path.string() + " is corrupt (" + why + "); moved it to " + aside.string() +
               " and started from defaults");
  }
  values_.clear();
}

void Settings::Save() const {
  const auto path = filePath();
  if (!path) return;
  std::error_code ec;
  fs::create_directories(*folder_, ec);
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  const std::string text = doc.dump(2) + "\n";

  fs::path temp = *path;
  temp += ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const bool written = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!written || std::rename(temp.c_str(), path->c_str()) != 0) {
    fs::remove(temp, ec);
    if (log_) log_->Warn("Could not write settings file " + path->string());
    return;
  }
  SyncFolder(*folder_);
}

}  // namespace platform
