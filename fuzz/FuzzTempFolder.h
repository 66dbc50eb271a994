#pragma once

// A temporary folder per fuzzing process, removed when the process ends normally, and
// folders left by processes that died (a crash, a kill) swept away at the next start.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cavekey::fuzzing {

inline std::vector<std::filesystem::path>& FoldersToRemove() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

inline void RemoveFoldersAtExit() {
  std::error_code ec;
  for (const auto& folder : FoldersToRemove()) std::filesystem::remove_all(folder, ec);
}

// temp/cavekey-fuzz-<kind>-<pid>, empty.
inline std::filesystem::path TempFolder(const std::string& kind) {
  namespace fs = std::filesystem;
  const fs::path temp = fs::temp_directory_path();
  const std::string prefix = "cavekey-fuzz-" + kind + "-";
  std::error_code ec;
  for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(it->path(), ec);
  }
  const fs::path folder = temp / (prefix + std::to_string(::getpid()));
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  if (FoldersToRemove().empty()) std::atexit(RemoveFoldersAtExit);
  FoldersToRemove().push_back(folder);
  return folder;
}

// The fuzzer's bytes as a file, replacing what was there.
inline void WriteBytes(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace cavekey::fuzzing
