#pragma once

#include "app/Options.h"

namespace cavekey {

// `cavekey --headless`: the game on a fixed frame clock, driven by a script, writing
// state dumps, traces and screenshots. Returns the exit status.
int RunHeadless(const Options& options);

// `cavekey --check`: loads the content, prints every fault, 2 when there are any.
int RunCheck(const Options& options);

}  // namespace cavekey
