/*
 * Runs the desktop game: it starts a WindowLoop, then times, plays and paces frames until Frame
 * returns false, and logs the average rate. A failed start returns the status that Start set.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include <cstdio>

#include "app/FrameCap.h"
#include "app/Runtime.h"
#include "app/WindowLoop.h"

namespace cavekey {

int RunWindow(const Options& options) {
  int status = 0;
  auto loop = WindowLoop::Start(options, {}, &status);
  if (!loop) return status;
  FrameCap cap(loop->frameCap());
  platform::Log& log = loop->runtime().log();
  log.Write(cap.active() ? "Window: frame cap " + std::to_string(loop->frameCap()) + " frames/s"
                         : std::string("Window: no frame cap"));
  const uint64_t start = SDL_GetPerformanceCounter();
  uint64_t last = start;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  int64_t frames = 0;
  while (true) {
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    // Taken before the frame plays, so the next length covers this frame's work and its wait in
    // the cap.
    last = now;
    if (!loop->Frame(seconds)) break;
    // The pass that finds the window closed breaks out above and is not counted.
    ++frames;
    cap.Wait();
  }
  const double played = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  char line[96];
  std::snprintf(line, sizeof line, "Window: %lld frames in %.2f s (%.1f frames/s)", static_cast<long long>(frames),
                played, played > 0 ? static_cast<double>(frames) / played : 0.0);
  log.Write(line);
  return 0;
}

}  // namespace cavekey
