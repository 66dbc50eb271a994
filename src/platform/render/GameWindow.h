#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Display.h"
#include "platform/render/Geometry.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderDevice.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

struct WindowOptions {
  std::string title = "Cave Key";
  int width = 1280;
  int height = 720;
  // Where the window's top left goes on the desktop; centred when unset.
  std::optional<int> x;
  std::optional<int> y;
  // A size remembered from another display may not fit this one: shrink it to the desktop.
  bool fitToDesktop = false;
  bool vsync = true;
  bool fullscreen = false;
};

// The game's window and its renderer. Resizable and high-DPI aware: drawing uses the
// renderer's output size in pixels, which the Screen service follows. F11 and Alt+Enter
// switch borderless full screen; closing the window asks the game to quit.
class GameWindow : public Display {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;
  using FocusHandler = std::function<void(bool focused)>;

  // What Open says when SDL finds no screen to show a window on: no X11 or Wayland
  // server answers, and only its invisible drivers are left.
  static constexpr const char* NO_DISPLAY = "no display: neither X11 nor Wayland is reachable";

  // nullptr with error filled when SDL has no video or no renderer, or no display (an
  // invisible driver is taken only when SDL_VIDEODRIVER names it).
  static std::unique_ptr<GameWindow> Open(const WindowOptions& options = {}, std::string* error = nullptr);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Every event but the full-screen keys goes to the event handler (the input module).
  void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }
  void SetFocusHandler(FocusHandler handler) { focusHandler_ = std::move(handler); }

  // Takes every waiting event; false once the game should quit.
  bool PumpEvents();
  // Feeds one event through the same handling as PumpEvents (also for tests).
  void HandleEvent(const SDL_Event& event);

  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  bool focused() const { return focused_; }

  bool fullscreen() const override { return fullscreen_; }
  // false (window unchanged) when the system refuses.
  bool SetFullscreen(bool on) override;
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

  // Renderer output in pixels; larger than the window's size in points on high-DPI screens.
  SizeI pixelSize() const { return screen_.size(); }
  // Pixels per window point, for turning mouse and touch positions into pixels.
  float pixelScale() const;
  // The display's refresh rate in frames per second; 0 when it does not say.
  int refreshRate() const;
  // Where the window was last as a window (not full screen), to open it there again;
  // x and y are UNPLACED when it has never been a window with a place.
  static constexpr int UNPLACED = -(1 << 30);
  RectI windowedBounds() const { return windowed_; }
  // Whether a window at these bounds shows enough of itself on some display to be
  // found and dragged back.
  static bool OnSomeDisplay(const RectI& bounds);

  Screen& screen() { return screen_; }
  SdlRenderDevice& device() { return *device_; }
  SDL_Window* sdlWindow() const { return window_; }

 private:
  GameWindow(SDL_Window* window, std::unique_ptr<SdlRenderDevice> device, const WindowOptions& options);
  void RefreshSize();
  void RememberWindowed();
  bool IsFullscreenKey(const SDL_Event& event) const;

  SDL_Window* window_;
  std::unique_ptr<SdlRenderDevice> device_;
  Screen screen_;
  EventHandler eventHandler_;
  FocusHandler focusHandler_;
  bool fullscreen_;
  RectI windowed_;
  bool focused_ = true;
  bool quitRequested_ = false;
};

}  // namespace platform
