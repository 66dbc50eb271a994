#include "app/Paths.h"

#include <SDL.h>

#include <system_error>

namespace cavekey {
namespace fs = std::filesystem;

#ifndef CAVEKEY_SOURCE_CONTENT
#define CAVEKEY_SOURCE_CONTENT "content"
#endif

fs::path Paths::ExecutableDir() {
  std::error_code ec;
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
  std::error_code ec;
  if (!contentOption.empty()) {
    p.content = contentOption;
  } else if (fs::exists(exeDir / "content" / "game.scene.json", ec)) {
    p.content = exeDir / "content";
  } else {
    p.content = CAVEKEY_SOURCE_CONTENT;
  }
  p.atlasIndex = exeDir / "art" / "atlas.json";
  p.font = exeDir / "fonts" / "DejaVuSans.ttf";
  p.sounds = exeDir / "sounds";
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
