#pragma once

#include <chrono>

namespace cavekey {

// Holds a window to a steady frame rate where vsync does not (a driver that ignores it,
// a virtual display): without it the loop would draw as fast as it can, on every core it
// gets. Frames are due on a fixed schedule, so a sleep that runs long is made up by the
// next; a frame that falls far behind starts the schedule again rather than rush.
// Where vsync holds, presenting already waits for the display and the cap never sleeps.
class FrameCap {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr const char* FRAME_CAP_PREF = "frameCapPref";
  // When the display does not say its rate.
  static constexpr int UNKNOWN_DISPLAY_RATE = 60;

  // The frames per second to hold to, 0 for none: the --frame-cap choice, else the
  // stored one (missing or 0: the display's rate; -1: none; N: N frames a second).
  static int Resolve(int option, int stored, int displayRate);

  explicit FrameCap(int framesPerSecond);
  bool active() const { return period_.count() > 0; }
  // When the next frame may start, the frame that just ended at `now`.
  Clock::time_point Next(Clock::time_point now);
  // Sleeps until then.
  void Wait();

 private:
  Clock::duration period_{0};
  Clock::time_point due_{};
};

}  // namespace cavekey
