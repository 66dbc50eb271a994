/*
 * Command-line entry point that either writes icons or bakes the sprite atlas. The two icon modes
 * are tried first and return at once; otherwise the arguments fill a BakeOptions, which goes to
 * the baker with the collected sprites. The exit code is 0 on success, 1 when the work fails and 2
 * for bad usage.
 */
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "art/AppIcon.h"
#include "art/AtlasBaker.h"

namespace {

constexpr const char* USAGE =
    "usage: cavekey-art OUTDIR [--sheet FILE.png] | cavekey-art --icon FILE.png | cavekey-art --icons FOLDER";
constexpr int ICON_SIZE = 256;

}  // namespace

int main(int argc, char** argv) {
  // The count must match exactly; otherwise the flag reaches the loop below and is rejected as
  // unexpected.
  if (argc == 3 && std::string(argv[1]) == "--icon") {
    std::string error;
    if (game::art::WriteAppIcon(argv[2], ICON_SIZE, &error)) return 0;
    std::fprintf(stderr, "cavekey-art: %s\n", error.c_str());
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--icons") {
    std::string error;
    if (game::art::WriteAppIconTheme(argv[2], &error)) return 0;
    std::fprintf(stderr, "cavekey-art: %s\n", error.c_str());
    return 1;
  }
  game::art::BakeOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A trailing --sheet without a value falls through to the error branch, as does a second
    // output folder.
    if (arg == "--sheet" && i + 1 < argc) {
      options.sheetPath = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && options.outDir.empty()) {
      options.outDir = arg;
    } else {
      std::fprintf(stderr, "cavekey-art: unexpected argument \"%s\"; %s\n", arg.c_str(), USAGE);
      return 2;
    }
  }
  // Reached with no arguments, or with only --sheet and its file.
  if (options.outDir.empty()) {
    std::fprintf(stderr, "cavekey-art: %s\n", USAGE);
    return 2;
  }
  // A steady clock keeps the reported time right if the system time changes during the bake.
  const auto start = std::chrono::steady_clock::now();
  try {
    const game::art::BakeSummary summary = game::art::AtlasBaker::Bake(game::art::ArtBook::Collect(), options);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("cavekey-art: baked %d sprites into %d page(s) in %lld ms\n", summary.spriteCount, summary.pageCount,
                static_cast<long long>(elapsed.count()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cavekey-art: %s\n", error.what());
    return 1;
  }
  return 0;
}
