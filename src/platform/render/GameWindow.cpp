/*
 * Owns the SDL video subsystem, a window and its renderer, and keeps the screen size in step with
 * the renderer's output. Open acquires the three in that order, undoing the earlier steps when a
 * later one fails, and the destructor releases them in reverse. PumpEvents passes waiting events
 * through HandleEvent, which updates the window's own state before handing an event on.
 */
#include "platform/render/GameWindow.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
  const auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    // Reads SDL's error text before the shutdown call, which could replace it.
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
  return std::unique_ptr<GameWindow>(new GameWindow(window, std::move(device), options.fullscreen));
}

GameWindow::GameWindow(SDL_Window* window, std::unique_ptr<SdlRenderDevice> device, bool fullscreen)
    : window_(window), device_(std::move(device)), fullscreen_(fullscreen) {
  RefreshSize();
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
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          const bool nowFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          // focused_ starts true, so a first focus-gained event calls no handler; only a change
          // does.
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
  // Runs last, so the handler already sees the new size, focus and quit flag.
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

float GameWindow::pixelScale() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A 1280-point window with 2560 pixels of output gives 2; the fallback of 1 avoids dividing by
  // zero.
  return w > 0 ? static_cast<float>(screen_.width()) / static_cast<float>(w) : 1.0f;
}

}  // namespace platform
