#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Where a desktop game keeps the player's files, by the XDG base directory rules: what
// the player made (settings, progress) under $XDG_DATA_HOME/NAME, default
// ~/.local/share/NAME; what only helps afterwards (the log) under $XDG_STATE_HOME/NAME,
// default ~/.local/state/NAME. A variable that is unset, empty or not an absolute path
// is ignored, as the rules say. Both paths are empty when there is no home either.
struct UserFolders {
  std::filesystem::path data;
  std::filesystem::path state;
  // The data folder's own parent ($XDG_DATA_HOME), where older saves may lie.
  std::filesystem::path dataHome;

  using Environment = std::function<const char*(const char*)>;
  static UserFolders Find(const std::string& name, const Environment& env);
};

// The save folder of an older release, taken over at the first start. The old folder
// is moved whole with one rename, so a kill at any moment leaves it in one place or
// the other; when it cannot be moved (another file system, no permission), the game
// keeps using it where it is, and nothing is copied.
struct FolderAdoption {
  enum class Outcome {
    NOTHING_OLD,  // no old folder: the new one is used (and made when first needed)
    MOVED,        // the old folder is now the new one
    BOTH,         // the new one is used; the old one is left alone
    OLD_IN_PLACE  // the move failed; the old folder is used where it is
  };
  Outcome outcome = Outcome::NOTHING_OLD;
  std::filesystem::path folder;
  // Why the move failed, for the log (OLD_IN_PLACE only).
  std::string reason;

  static FolderAdoption Adopt(const std::filesystem::path& oldFolder, const std::filesystem::path& newFolder);
};

}  // namespace platform
