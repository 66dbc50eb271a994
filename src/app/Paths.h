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
  std::filesystem::path saveDir;

  // contentOption and saveOption come from the command line and may be empty.
  static Paths Find(const std::string& contentOption, const std::string& saveOption);
  static std::filesystem::path ExecutableDir();
};

}  // namespace cavekey
