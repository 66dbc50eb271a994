#include "platform/core/UserFolders.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path Base(const UserFolders::Environment& env, const char* variable, const fs::path& home, const char* fallback) {
  const char* value = env(variable);
  if (value && *value && fs::path(value).is_absolute()) return value;
  if (home.empty()) return {};
  return home / fallback;
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(path, ec));
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

UserFolders UserFolders::Find(const std::string& name, const Environment& env) {
  const char* homeValue = env("HOME");
  const fs::path home = homeValue && *homeValue ? fs::path(homeValue) : fs::path();
  UserFolders folders;
  folders.dataHome = Base(env, "XDG_DATA_HOME", home, ".local/share");
  const fs::path stateHome = Base(env, "XDG_STATE_HOME", home, ".local/state");
  if (!folders.dataHome.empty()) folders.data = folders.dataHome / name;
  if (!stateHome.empty()) folders.state = stateHome / name;
  return folders;
}

FolderAdoption FolderAdoption::Adopt(const fs::path& oldFolder, const fs::path& newFolder) {
  FolderAdoption result;
  result.folder = newFolder;
  if (!IsFolder(oldFolder)) return result;
  if (Exists(newFolder)) {
    result.outcome = Outcome::BOTH;
    return result;
  }
  std::error_code ec;
  fs::create_directories(newFolder.parent_path(), ec);
  // rename(2) of a folder onto a missing name is atomic; it fails rather than copy
  // across file systems.
  fs::rename(oldFolder, newFolder, ec);
  if (!ec) {
    result.outcome = Outcome::MOVED;
    // The old release kept an empty folder of the maker's name above it.
    std::error_code ignored;
    fs::remove(oldFolder.parent_path(), ignored);
    return result;
  }
  // Another copy starting at the same moment may have moved it first.
  if (!IsFolder(oldFolder) && IsFolder(newFolder)) {
    result.outcome = Outcome::MOVED;
    return result;
  }
  result.outcome = Outcome::OLD_IN_PLACE;
  result.folder = oldFolder;
  result.reason = ec.message();
  return result;
}

}  // namespace platform
