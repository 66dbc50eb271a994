#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <filesystem>
#include <map>

namespace platform {

class Input;
class Log;

// Turns SDL's events into Input state: keyboard, mouse, touch, game controllers (with
// hot-plug) and window focus. Touch positions become window coordinates, the same as
// the mouse's; the mouse events SDL makes up from touches are dropped, and so are the
// touches it makes up from the mouse.
class SdlInputSource {
 public:
  static constexpr const char* MAPPINGS_FILE = "gamecontrollerdb.txt";

  SdlInputSource(Input& input, Log* log);
  ~SdlInputSource();
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // Loads the content folder's controller mappings when the file is there, then the
  // player's own from the save folder (later lines win over earlier ones for the same
  // pad), then starts SDL's game controller system, which adds SDL_GAMECONTROLLERCONFIG's,
  // and opens the pads already plugged in. Without it (or when it fails) the keyboard and
  // touch still work.
  bool Start(const std::filesystem::path& contentDir, const std::filesystem::path& saveDir = {});
  void Feed(const SDL_Event& event);
  // The window size touches are scaled to when the event names no window.
  void SetWindowSize(int width, int height);
  int padCount() const { return static_cast<int>(pads_.size()); }

 private:
  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID id);
  void FeedTouch(const SDL_TouchFingerEvent& finger);
  void FeedWindow(const SDL_WindowEvent& window);

  Input& input_;
  Log* log_;
  bool startedControllers_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
};

}  // namespace platform
