#pragma once

#include <filesystem>
#include <string>

namespace cavekey {

// Where the game finds its files: next to the executable first (an installed or
// built tree), then the source tree it was built from.
struct Paths {
  std::filesystem::path content;
  std::filesystem::path atlasIndex;
  std::filesystem::path font;
  // The synthesiser's output: sounds.json and the WAV files.
  std::filesystem::path sounds;
  // Settings and progress: --save-dir, else $XDG_DATA_HOME/cavekey. Until the first
  // start that opens the settings it may still be the older release's folder (below).
  std::filesystem::path saveDir;
  // Where window play keeps its log: $XDG_STATE_HOME/cavekey (the save folder with
  // --save-dir, or when there is no home).
  std::filesystem::path logDir;
  // The older release's save folder (~/.local/share/CaveKey/CaveKey), when it is still
  // there and no new one is yet: AdoptOldSave takes it over.
  std::filesystem::path oldSaveDir;
  // Where AdoptOldSave moves it.
  std::filesystem::path newSaveDir;

  // contentOption and saveOption come from the command line and may be empty.
  static Paths Find(const std::string& contentOption, const std::string& saveOption);
  // Moves the older release's save folder to its new place (or keeps using it where it
  // is) and returns a line for the log saying which; empty when there was none.
  std::string AdoptOldSave();
  static std::filesystem::path ExecutableDir();
};

}  // namespace cavekey
