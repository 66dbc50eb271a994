#include "app/Cli.h"

#include <cstdio>

namespace cavekey {

int RunCli(int, char**) {
  std::fprintf(stderr, "not built yet\n");
  return 1;
}

}  // namespace cavekey
