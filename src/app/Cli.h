#pragma once

namespace cavekey {

// The whole command line: play, --headless, --check. Returns the process exit status.
int RunCli(int argc, char** argv);

}  // namespace cavekey
