#include "platform/render/GameWindow.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Without X11 or Wayland SDL falls back to drivers that draw where nobody sees: a game
// would run on, unseen and at full speed. Tests and tools that want one name it.
bool ShowsPictures() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !invisible || (asked && *asked);
}

#ifndef __EMSCRIPTEN__
// Neither an X server nor a Wayland compositor named or at its usual socket. Asking SDL
// then only adds the Wayland library's complaints to the one line the game prints.
bool NoDisplayServer() {
  const auto set = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return false;
  if (!set("XDG_RUNTIME_DIR")) return true;
  const std::string socket = std::string(SDL_getenv("XDG_RUNTIME_DIR")) + "/wayland-0";
  return ::access(socket.c_str(), F_OK) != 0;
}
#endif

// Enough of the window on a display to grab its title bar.
constexpr int GRAB_MARGIN = 64;

// A remembered place may lie on a display that has gone since, or be larger than the
// one there is now: such a window opens centred, as large as the desktop allows.
WindowOptions Placed(WindowOptions options) {
  SDL_Rect usable;
  if (options.fitToDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    options.width = std::min(options.width, usable.w);
    options.height = std::min(options.height, usable.h);
  }
  if (options.x && options.y && !GameWindow::OnSomeDisplay({*options.x, *options.y, options.width, options.height})) {
    options.x.reset();
    options.y.reset();
  }
  return options;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
  const auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
#ifndef __EMSCRIPTEN__
  if (NoDisplayServer()) {
    if (error) *error = NO_DISPLAY;
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
  if (!ShowsPictures()) {
    if (error) *error = NO_DISPLAY;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const WindowOptions placed = Placed(options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (placed.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(placed.title.c_str(), placed.x.value_or(SDL_WINDOWPOS_CENTERED),
                                        placed.y.value_or(SDL_WINDOWPOS_CENTERED), placed.width, placed.height, flags);
  if (!window) {
    auto result = fail("cannot open the window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
  }
  std::string deviceError;
  std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::ForWindow(window, options.vsync, &deviceError);
  if (!device) {
    if (error) *error = "cannot draw on the window: " + deviceError;
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<GameWindow>(new GameWindow(window, std::move(device), placed));
}

GameWindow::GameWindow(SDL_Window* window, std::unique_ptr<SdlRenderDevice> device, const WindowOptions& options)
    : window_(window), device_(std::move(device)), fullscreen_(options.fullscreen) {
  RefreshSize();
  // Opened full screen, it is still the window it was asked to be, for later.
  windowed_ = {options.x.value_or(UNPLACED), options.y.value_or(UNPLACED), options.width, options.height};
  if (!fullscreen_) RememberWindowed();
}

GameWindow::~GameWindow() {
  // Textures belong to the renderer, which must go before its window.
  device_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // Some systems resize without a size event (a DPI change, a display move).
  RefreshSize();
  // A quit does not cut the loop short: events queued behind it are still handled.
  return !quitRequested_;
}

// Matches key presses only, so the release of the same key still reaches the event handler.
bool GameWindow::IsFullscreenKey(const SDL_Event& event) const {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
  return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

void GameWindow::HandleEvent(const SDL_Event& event) {
  if (IsFullscreenKey(event)) {
    // Held keys repeat; one press is one switch. Enter must not reach the buttons.
    if (!event.key.repeat) ToggleFullscreen();
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quitRequested_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          RefreshSize();
          RememberWindowed();
          break;
        case SDL_WINDOWEVENT_MOVED:
          RememberWindowed();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          const bool nowFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          if (nowFocused != focused_) {
            focused_ = nowFocused;
            if (focusHandler_) focusHandler_(focused_);
          }
          break;
        }
        default:
          break;
      }
      break;
    default:
      break;
  }
  if (eventHandler_) eventHandler_(event);
}

bool GameWindow::SetFullscreen(bool on) {
  if (on == fullscreen_) return true;
  // SDL returns 0 on success; fullscreen_ changes only then, so a refused switch can be tried
  // again.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  fullscreen_ = on;
  RefreshSize();
  return true;
}

void GameWindow::RefreshSize() {
  int w = 0;
  int h = 0;
  // Without a usable renderer size the window's size in points stands in; if that is zero too, the
  // screen keeps its last size.
  if (SDL_GetRendererOutputSize(device_->Renderer(), &w, &h) != 0 || w <= 0 || h <= 0) {
    SDL_GetWindowSize(window_, &w, &h);
  }
  if (w > 0 && h > 0) screen_.SetSize({w, h});
}

void GameWindow::RememberWindowed() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (fullscreen_ || (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) return;
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
}

int GameWindow::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool GameWindow::OnSomeDisplay(const RectI& bounds) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0) continue;
    const RectI seen = bounds.Intersect({usable.x, usable.y, usable.w, usable.h});
    if (seen.w >= GRAB_MARGIN && seen.h >= GRAB_MARGIN) return true;
  }
  return false;
}

float GameWindow::pixelScale() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A 1280-point window with 2560 pixels of output gives 2; the fallback of 1 avoids dividing by
  // zero.
  return w > 0 ? static_cast<float>(screen_.width()) / static_cast<float>(w) : 1.0f;
}

}  // namespace platform
