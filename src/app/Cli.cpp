/*
 * Turns a command line into one run and its exit status. Options are parsed first, then output
 * paths are checked before any runner starts, and the mode picks what runs. Bad options end with
 * 64 and the usage text, a bad output path with 1; warnings are printed and the run goes on.
 */
#include "app/Cli.h"

#include <cstdio>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/OutputPaths.h"
#include "app/Paths.h"
#include "app/WindowRun.h"
#include "flow/GameVersion.h"

namespace cavekey {

int RunCli(int argc, char** argv) {
  const auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.errors.empty()) {
    for (const auto& e : parsed.errors) std::fprintf(stderr, "cavekey: %s\n", e.c_str());
    std::fputs(UsageText(), stderr);
    return 64;
  }
  for (const auto& w : parsed.warnings) std::fprintf(stderr, "cavekey: %s\n", w.c_str());
  // Help and version only print, so they skip the path lookup and cannot fail on it.
  if (parsed.options.mode != RunMode::HELP && parsed.options.mode != RunMode::VERSION) {
    const Options& o = parsed.options;
    const auto problems = CheckOutputPaths(o, Paths::Find(o.contentDir, o.saveDir));
    for (const auto& p : problems) std::fprintf(stderr, "cavekey: %s\n", p.c_str());
    if (!problems.empty()) return 1;
  }
  switch (parsed.options.mode) {
    case RunMode::HELP:
      std::fputs(UsageText(), stdout);
      return 0;
    case RunMode::VERSION:
      std::printf("cavekey %s\n", game::GAME_VERSION);
      return 0;
    case RunMode::CHECK:
      return RunCheck(parsed.options);
    case RunMode::HEADLESS:
      return RunHeadless(parsed.options);
    case RunMode::WINDOW:
      return RunWindow(parsed.options);
  }
  // Reached only when the mode matches no case above.
  return 1;
}

}  // namespace cavekey
