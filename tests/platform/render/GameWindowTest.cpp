/*
 * Passes hand-made SDL events straight to a window's HandleEvent and checks whether it acts on
 * them, forwards them or does both. The handlers set in SetUp append to two vectors, so a test
 * reads back what was passed on and in which order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/GameWindow.h"

namespace platform {
namespace {

// Runs on SDL's dummy video driver in tests; skipped where no window can be made at all.
class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = GameWindow::Open({}, &error);
    // Skipping in SetUp also keeps the test body from running, so the tests can use the window
    // without a null check.
    if (!window) GTEST_SKIP() << error;
    window->SetEventHandler([this](const SDL_Event& e) { forwarded.push_back(e.type); });
    window->SetFocusHandler([this](bool focused) { focusReports.push_back(focused); });
  }
  static SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  std::unique_ptr<GameWindow> window;
  std::vector<Uint32> forwarded;
  std::vector<bool> focusReports;
};

TEST_F(GameWindowTest, OpensAtTheDefaultSizeWithTheGamesTitle) {
  EXPECT_STREQ(SDL_GetWindowTitle(window->sdlWindow()), "Cave Key");
  // At least, not exactly: a high-density display has more pixels than the window has units.
  EXPECT_GE(window->pixelSize().width, 1280);
  EXPECT_GE(window->pixelSize().height, 720);
  EXPECT_EQ(window->screen().size(), window->device().ScreenSize());
  EXPECT_TRUE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(GameWindowTest, FullScreenKeysSwitchAndAreNotPassedOn) {
  // The starting mode is read, not assumed; two switches must lead back to it.
  const bool before = window->fullscreen();
  window->HandleEvent(Key(SDLK_F11));
  EXPECT_NE(window->fullscreen(), before);
  window->HandleEvent(Key(SDLK_RETURN, KMOD_LALT));
  EXPECT_EQ(window->fullscreen(), before);
  // A held key's repeats switch nothing.
  window->HandleEvent(Key(SDLK_F11, KMOD_NONE, 1));
  EXPECT_EQ(window->fullscreen(), before);
  // Still empty after three key events: the ignored repeat is swallowed as well.
  EXPECT_TRUE(forwarded.empty());

  // Plain Enter is the game's.
  window->HandleEvent(Key(SDLK_RETURN));
  EXPECT_EQ(forwarded, (std::vector<Uint32>{SDL_KEYDOWN}));
}

TEST_F(GameWindowTest, ReportsFocusChangesOnceAndQuitsOnClose) {
  window->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  window->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  window->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  // The second loss changes nothing and is not reported, though it is still forwarded: the four
  // events counted below are three focus events and the close.
  EXPECT_EQ(focusReports, (std::vector<bool>{false, true}));
  EXPECT_TRUE(window->focused());
  EXPECT_FALSE(window->quitRequested());

  window->HandleEvent(Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(window->quitRequested());
  // Window events reach the input module too.
  EXPECT_EQ(forwarded.size(), 4u);
  // A false result is how a main loop learns that quitting was requested.
  EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
}  // namespace platform
