/*
 * Works out where a run reads its data and keeps its saves. Find locates the executable, lets
 * DataDir pick the data folder relative to it, then fills in the paths; an option given on the
 * command line wins over the lookup and is taken unchecked.
 */
#include "app/Paths.h"

#include <SDL.h>

#include <system_error>

namespace cavekey {
namespace fs = std::filesystem;

#ifndef CAVEKEY_SOURCE_CONTENT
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
  // The atlas index is the marker for a data folder; when neither place has it, the executable's
  // folder is returned anyway.
  if (fs::exists(exeDir / "art" / "atlas.json", ec)) return exeDir;
  const fs::path installed = (exeDir / CAVEKEY_DATA_FROM_BIN).lexically_normal();
  if (fs::exists(installed / "art" / "atlas.json", ec)) return installed;
  return exeDir;
}

}  // namespace

fs::path Paths::ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  // Without a readable /proc link, SDL's base path is used, then the working folder. SDL allocates
  // the string, and SDL_free accepts null.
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
  if (!contentOption.empty()) {
    p.content = contentOption;
  } else if (fs::exists(dataDir / "content" / "game.scene.json", ec)) {
    p.content = dataDir / "content";
  } else {
    // The default is relative, so it resolves against the working folder.
    p.content = CAVEKEY_SOURCE_CONTENT;
  }
  p.atlasIndex = dataDir / "art" / "atlas.json";
  p.font = dataDir / "fonts" / "DejaVuSans.ttf";
  p.sounds = dataDir / "sounds";
  if (!saveOption.empty()) {
    p.saveDir = saveOption;
  } else if (char* pref = SDL_GetPrefPath("CaveKey", "CaveKey")) {
    p.saveDir = pref;
    SDL_free(pref);
  } else {
    p.saveDir = exeDir / "save";
  }
  return p;
}

}  // namespace cavekey
