/*
 * Resolves paths to their real location and accepts only those inside one folder, which is itself
 * resolved once at construction.
 */
#include "platform/core/ConfinedPath.h"

#include <algorithm>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

ConfinedPath::ConfinedPath(const fs::path& folder) {
  std::error_code ec;
  canonicalFolder_ = fs::weakly_canonical(folder, ec);
  if (ec) canonicalFolder_ = folder.lexically_normal();
}

bool ConfinedPath::Contains(const fs::path& realPath) const {
  // Compares whole path elements, so /a/content2 is not inside /a/content although the text begins
  // alike. The folder itself counts as inside.
  const auto [folderEnd, pathIt] =
      std::mismatch(canonicalFolder_.begin(), canonicalFolder_.end(), realPath.begin(), realPath.end());
  return folderEnd == canonicalFolder_.end();
}

std::optional<fs::path> ConfinedPath::Resolve(const fs::path& path, std::string& error) const {
  std::error_code ec;
  // A symlink may point anywhere; only its final target counts.
  fs::path real = fs::weakly_canonical(path, ec);
  // A path whose last parts do not exist is no error here, so success does not prove the file
  // exists.
  if (ec) {
    error = "cannot read the file";
    return std::nullopt;
  }
  if (!Contains(real)) {
    error = "the file lies outside the content folder";
    return std::nullopt;
  }
  return real;
}

}  // namespace platform
