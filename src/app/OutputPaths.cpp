#include "app/OutputPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/core/Settings.h"

namespace cavekey {
namespace fs = std::filesystem;

namespace {

// Resolves links and dots in the part that exists and tidies the rest, so a path not made yet
// still compares with a real folder.
fs::path Canonical(const fs::path& path) {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path.lexically_normal() : real;
}

// Compares whole path elements, so /a/content holds /a/content/x but not /a/content2; the folder
// itself counts as inside.
bool Inside(const fs::path& folder, const fs::path& path) {
  const auto [folderEnd, pathIt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return folderEnd == folder.end();
}

// The settings file and its companions (temporary files, files moved aside).
bool IsSettingsFile(const fs::path& saveDir, const fs::path& path) {
  // Finding the name at position 0 is a prefix test, so the settings name with a suffix matches
  // too, but only directly in the save folder.
  return path.parent_path() == saveDir && path.filename().string().rfind(platform::Settings::FILE_NAME, 0) == 0;
}

// A file by identity: a hard link has a name of its own but is the same file.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

// Whether any regular file under folder (the folder itself when `deep` is false: only its
// own files) is the file `id`.
bool HoldsFile(const fs::path& folder, const FileId& id, bool deep) {
  std::error_code ec;
  auto same = [&](const fs::directory_entry& entry) {
    std::error_code typeError;
    return entry.is_regular_file(typeError) && IdOf(entry.path()) == id;
  };
  if (deep) {
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (same(*it)) return true;
  } else {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (same(*it) && it->path().filename().string().rfind(platform::Settings::FILE_NAME, 0) == 0) return true;
  }
  return false;
}

std::string Refusal(const std::string& flag, const fs::path& given, const Paths& paths) {
  const fs::path real = Canonical(given);
  const std::optional<FileId> id = IdOf(real);
  if (IsSettingsFile(Canonical(paths.saveDir), real) || (id && HoldsFile(paths.saveDir, *id, false))) {
    return flag + " " + given.string() + " is the game's settings file; choose another path";
  }
  if (Inside(Canonical(paths.content), real) || (id && HoldsFile(paths.content, *id, true))) {
    return flag + " " + given.string() + " lies inside the content folder; choose a path outside it";
  }
  return {};
}

// Opens without truncating, so nothing is lost yet; a file made here is removed again.
std::string CheckWritableFile(const std::string& flag, const fs::path& path) {
  std::error_code ec;
  // symlink_status doesn't follow links, so a dangling link counts as existing and the unlink
  // below leaves it alone.
  const bool existed = fs::symlink_status(path, ec).type() != fs::file_type::not_found;
  // O_NONBLOCK makes a FIFO without a reader fail here instead of hanging the start.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return flag + ": cannot write " + path.string() + " (" + std::strerror(errno) + ")";
  ::close(fd);
  if (!existed) ::unlink(path.c_str());
  return {};
}

std::string CheckWritableFolder(const std::string& flag, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (!fs::is_directory(path, ec)) return flag + ": " + path.string() + " is not a folder that can be made";
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    return flag + ": cannot write in " + path.string() + " (" + std::strerror(errno) + ")";
  }
  return {};
}

}  // namespace

std::vector<std::string> CheckOutputPaths(const Options& options, const Paths& paths) {
  std::vector<std::string> problems;
  auto check = [&](const std::string& flag, const std::string& value, bool folder) {
    if (value.empty()) return;
    // Refusal must come first: the folder check would otherwise create directories inside the
    // content.
    std::string problem = Refusal(flag, value, paths);
    if (problem.empty()) problem = folder ? CheckWritableFolder(flag, value) : CheckWritableFile(flag, value);
    if (!problem.empty()) problems.push_back(problem);
  };
  // "--log -" is the terminal, not a file named "-" in the working folder.
  if (options.logFile != "-") check("--log", options.logFile, false);
  check("--state-out", options.stateOut, false);
  check("--trace", options.trace, false);
  check("--screenshot-dir", options.screenshotDir, true);
  return problems;
}

}  // namespace cavekey
