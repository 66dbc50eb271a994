#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The one rule for every file the game opens from its content folder: what the path
// finally names, symlinks followed, must lie inside the folder (itself resolved).
class ConfinedPath {
 public:
  explicit ConfinedPath(const std::filesystem::path& folder);

  const std::filesystem::path& folder() const { return canonicalFolder_; }
  // The real path of `path`, or empty with `error` set ("cannot read the file", "the
  // file lies outside the content folder").
  std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path, std::string& error) const;
  bool Contains(const std::filesystem::path& realPath) const;

 private:
  std::filesystem::path canonicalFolder_;
};

}  // namespace platform
