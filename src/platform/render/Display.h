#pragma once

namespace platform {

// The screen mode, for the game's settings. The window provides it; headless runs
// have none.
class Display {
 public:
  virtual ~Display() = default;
  virtual bool fullscreen() const = 0;
  // false (mode unchanged) when the system refuses.
  virtual bool SetFullscreen(bool on) = 0;
};

}  // namespace platform
