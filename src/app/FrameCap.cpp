/*
 * Paces a loop by sleeping until a due time that moves on one period per frame; a rate of zero or
 * less leaves the period at zero, so no call waits.
 */
#include "app/FrameCap.h"

#include <algorithm>
#include <thread>

#include "app/Options.h"

namespace cavekey {

int FrameCap::Resolve(int option, int stored, int displayRate) {
  const int choice = option != Options::FRAME_CAP_STORED ? option : stored;
  if (choice == Options::FRAME_CAP_OFF) return 0;
  // Values below 1 other than off fall through to the display's rate.
  if (choice >= 1) return std::clamp(choice, Options::MIN_FRAME_CAP, Options::MAX_FRAME_CAP);
  return displayRate > 0 ? displayRate : UNKNOWN_DISPLAY_RATE;
}

FrameCap::FrameCap(int framesPerSecond) {
  if (framesPerSecond > 0) {
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  }
}

FrameCap::Clock::time_point FrameCap::Next(Clock::time_point now) {
  if (!active()) return now;
  // With a 20 ms period and a frame due at 100, ending at 130 gives 120: already past, so no sleep
  // and the lag is made up. Ending at 150 restarts at 150, since 140 is behind it.
  due_ += period_;
  // A stall (loading, a dragged window) restarts the schedule instead of racing after it.
  if (due_ + period_ < now) due_ = now;
  return due_;
}

void FrameCap::Wait() {
  if (!active()) return;
  const Clock::time_point until = Next(Clock::now());
  if (until > Clock::now()) std::this_thread::sleep_until(until);
}

}  // namespace cavekey
