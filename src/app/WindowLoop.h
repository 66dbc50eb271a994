#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"

union SDL_Event;

namespace platform {
class AudioOutput;
class GameWindow;
class ScriptPlayer;
class SdlInputSource;
}  // namespace platform

namespace cavekey {

class FrameDriver;
class Runtime;

// The game in a window, one frame at a time: the desktop runs Frame in its own loop,
// the browser on its frame callback. With --script the window replays the script on
// the fixed frame clock (as a headless run does) and then holds its last frame.
class WindowLoop {
 public:
  struct Setup {
    // Decode the atlas pages on a worker while the content loads (needs threads).
    bool decodeAhead = true;
  };

  // nullptr with status set (1: no window, 2: content faults, 64: a bad script).
  static std::unique_ptr<WindowLoop> Start(const Options& options, const Setup& setup, int* status);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // One frame of the given real length; false once the player closed the window.
  bool Frame(float seconds);
  // Every event the window takes, before the input module sees it.
  void SetEventFilter(std::function<void(const SDL_Event&)> filter) { eventFilter_ = std::move(filter); }

  Runtime& runtime() { return *runtime_; }
  int64_t frame() const { return frame_; }
  // The window's size in points, the space pointer positions come in.
  float pointsWide() const { return pointsWide_; }
  float pointsHigh() const { return pointsHigh_; }
  // A scripted run has played its last line (or reached --frames).
  bool scriptDone() const;
  // The frames per second the desktop loop holds to when vsync doesn't (0: none).
  int frameCap() const { return frameCap_; }

 private:
  WindowLoop() = default;
  bool Scripted() const { return script_ != nullptr; }

  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<platform::GameWindow> window_;
  std::unique_ptr<platform::SdlInputSource> source_;
  std::unique_ptr<platform::AudioOutput> sound_;
  std::unique_ptr<FrameDriver> driver_;
  std::unique_ptr<platform::ScriptPlayer> script_;
  std::function<void(const SDL_Event&)> eventFilter_;
  int64_t frame_ = 0;
  float pointsWide_ = 0;
  float pointsHigh_ = 0;
  bool scriptStopped_ = false;
  // The sound device opens after the first present.
  bool soundPending_ = false;
  int frameCap_ = 0;
};

}  // namespace cavekey
