/*
 * Settles where the content, art, font, sounds, saved data and log are, from the executable's
 * folder, the command line and the user's own folders. Find only looks and records; it moves
 * nothing on disk. When it meets an older save folder it notes both places, and AdoptOldSave later
 * does the move and updates saveDir. Settings must therefore be opened after that call, as
 * Runtime::OpenSettings does.
 */
#include "app/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/UserFolders.h"

namespace cavekey {
namespace fs = std::filesystem;

#ifndef CAVEKEY_SOURCE_CONTENT
// A relative path, so without a build setting this fallback depends on the working directory.
#define CAVEKEY_SOURCE_CONTENT "content"
#endif
#ifndef CAVEKEY_DATA_FROM_BIN
#define CAVEKEY_DATA_FROM_BIN "../share/cavekey"
#endif

namespace {

// Where the content, art and font live: beside the binary in a build tree, or in the
// installed data folder (bin/../share/cavekey).
fs::path DataDir(const fs::path& exeDir) {
  std::error_code ec;
  // The atlas index marks a data folder. With the error code, a path that can't be examined counts
  // as absent instead of throwing.
  if (fs::exists(exeDir / "art" / "atlas.json", ec)) return exeDir;
  // Folds the ".." by text alone: /usr/bin gives /usr/share/cavekey.
  const fs::path installed = (exeDir / CAVEKEY_DATA_FROM_BIN).lexically_normal();
  if (fs::exists(installed / "art" / "atlas.json", ec)) return installed;
  return exeDir;
}

}  // namespace

fs::path Paths::ExecutableDir() {
  std::error_code ec;
  // The link names the real binary, so starting through a symlink still finds the files beside it.
  // Where it can't be read, SDL's base path serves, then the working directory.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  char* base = SDL_GetBasePath();
  fs::path dir = base ? fs::path(base) : fs::current_path(ec);
  SDL_free(base);
  return dir;
}

Paths Paths::Find(const std::string& contentOption, const std::string& saveOption) {
  Paths p;
  const fs::path exeDir = ExecutableDir();
  const fs::path dataDir = DataDir(exeDir);
  std::error_code ec;
  // A folder given by option is taken unchecked; art, font and sounds still come from dataDir.
  if (!contentOption.empty()) {
    p.content = contentOption;
  } else if (fs::exists(dataDir / "content" / "game.scene.json", ec)) {
    p.content = dataDir / "content";
  } else {
    p.content = CAVEKEY_SOURCE_CONTENT;
  }
  p.atlasIndex = dataDir / "art" / "atlas.json";
  p.font = dataDir / "fonts" / "DejaVuSans.ttf";
  p.sounds = dataDir / "sounds";
  const auto folders = platform::UserFolders::Find("cavekey", [](const char* name) { return std::getenv(name); });
  if (!saveOption.empty()) {
    p.saveDir = saveOption;
  } else if (!folders.data.empty()) {
    p.saveDir = folders.data;
    // Where the releases before this one kept it (SDL's preferences folder).
    const fs::path old = folders.dataHome / "CaveKey" / "CaveKey";
    // symlink_status doesn't follow links: even a dangling link at the new place counts as
    // present, and an old folder that is itself a link is left alone.
    if (!fs::exists(fs::symlink_status(p.saveDir, ec)) && fs::is_directory(fs::symlink_status(old, ec))) {
      p.oldSaveDir = old;
      p.newSaveDir = p.saveDir;
      // Until adoption, saveDir names the folder that really holds the settings.
      p.saveDir = old;
    }
  } else {
    p.saveDir = exeDir / "save";
  }
  p.logDir = saveOption.empty() && !folders.state.empty() ? folders.state : p.saveDir;
  return p;
}

std::string Paths::AdoptOldSave() {
  if (oldSaveDir.empty()) return {};
  const fs::path oldDir = oldSaveDir;
  const fs::path newDir = newSaveDir;
  const auto adoption = platform::FolderAdoption::Adopt(oldDir, newDir);
  // Emptied so that a second call returns at once; the copies above keep the names for the
  // message.
  oldSaveDir.clear();
  // Set for every outcome, including those that return no line.
  saveDir = adoption.folder;
  using Outcome = platform::FolderAdoption::Outcome;
  switch (adoption.outcome) {
    case Outcome::MOVED:
      return "Save folder moved from " + oldDir.string() + " to " + newDir.string();
    case Outcome::OLD_IN_PLACE:
      return "Save folder " + oldDir.string() + " could not be moved to " + newDir.string() + " (" + adoption.reason +
             "); using it where it is";
    case Outcome::BOTH:
    case Outcome::NOTHING_OLD:
      break;
  }
  return {};
}

}  // namespace cavekey
