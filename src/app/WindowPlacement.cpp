/*
 * Carries the window's size and place between the stored settings and the window. Apply fills the
 * options before the window opens, and Store saves the bounds when the WindowLoop is destroyed.
 * Size and place are checked apart, so one can be used or kept without the other.
 */
#include "app/WindowPlacement.h"

#include "flow/PlayerOptions.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsBatch.h"
#include "platform/render/GameWindow.h"

namespace cavekey {

void WindowPlacement::Apply(const platform::Settings& settings, platform::WindowOptions& options) {
  options.fullscreen = settings.GetInt(game::PlayerOptions::FULLSCREEN_PREF) != 0;
  const int width = settings.GetInt(WIDTH_PREF);
  const int height = settings.GetInt(HEIGHT_PREF);
  // Both sides must pass: a stored 1280 by 200 is ignored whole, as 200 is under 270.
  if (width >= MIN_WIDTH && height >= MIN_HEIGHT) {
    options.width = width;
    options.height = height;
    options.fitToDesktop = true;
  }
  // The window opens where it was if that is still on a display (GameWindow checks).
  if (settings.HasKey(X_PREF) && settings.HasKey(Y_PREF)) {
    options.x = settings.GetInt(X_PREF);
    options.y = settings.GetInt(Y_PREF);
  }
}

void WindowPlacement::Store(const platform::GameWindow& window, platform::Settings& settings) {
  const platform::RectI bounds = window.windowedBounds();
  platform::SettingsBatch batch(settings);
  if (bounds.w >= MIN_WIDTH && bounds.h >= MIN_HEIGHT) {
    settings.SetInt(WIDTH_PREF, bounds.w);
    settings.SetInt(HEIGHT_PREF, bounds.h);
  }
  // If either coordinate is UNPLACED, the place stored earlier stays.
  if (bounds.x != platform::GameWindow::UNPLACED && bounds.y != platform::GameWindow::UNPLACED) {
    settings.SetInt(X_PREF, bounds.x);
    settings.SetInt(Y_PREF, bounds.y);
  }
}

}  // namespace cavekey
