/*
 * Starts the window loop and drives it with the measured time between frames until Frame returns
 * false, or returns Start's status when that fails.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include "app/WindowLoop.h"

namespace cavekey {

int RunWindow(const Options& options) {
  int status = 0;
  auto loop = WindowLoop::Start(options, {}, &status);
  if (!loop) return status;
  // Read after Start, so loading time isn't counted in the first frame.
  uint64_t last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    if (!loop->Frame(seconds)) break;
  }
  return 0;
}

}  // namespace cavekey
