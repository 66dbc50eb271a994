#pragma once

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Paths.h"

namespace cavekey {

// Checks every file and folder the run will write (--log, --state-out, --trace,
// --screenshot-dir) before anything runs: one that is the settings file or lies inside
// the content folder is refused, so a typo never destroys progress or content, and
// one that can't be written fails the start instead of being lost at the end.
// Returns one message per problem.
std::vector<std::string> CheckOutputPaths(const Options& options, const Paths& paths);

}  // namespace cavekey
