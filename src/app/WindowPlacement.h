#pragma once

namespace platform {
class GameWindow;
class Settings;
struct WindowOptions;
}  // namespace platform

namespace cavekey {

// The window as the player left it: its size and place on the desktop, kept in the
// stored settings beside the full-screen choice, and opened so again the next time.
class WindowPlacement {
 public:
  static constexpr const char* WIDTH_PREF = "windowWidthPref";
  static constexpr const char* HEIGHT_PREF = "windowHeightPref";
  static constexpr const char* X_PREF = "windowXPref";
  static constexpr const char* Y_PREF = "windowYPref";
  // Smaller than this, the panels can't be read; a stored size below it is not used.
  static constexpr int MIN_WIDTH = 480;
  static constexpr int MIN_HEIGHT = 270;

  static void Apply(const platform::Settings& settings, platform::WindowOptions& options);
  // One write of all four keys (none when nothing moved).
  static void Store(const platform::GameWindow& window, platform::Settings& settings);
};

}  // namespace cavekey
