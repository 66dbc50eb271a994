/*
 * Feeds SDL events into the shared Input object and owns the open game controller handles. Start
 * loads the mapping files, starts SDL's controller system and opens the pads already there; from
 * then on Feed takes one event at a time and passes touches, window events and hot-plugging to
 * helpers. The pad map, keyed by SDL's instance id, joins those paths: it prevents opening a pad
 * twice and tells the destructor what to close. The stored window size scales touches whose event
 * names no window.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <string>
#include <system_error>

#include "platform/core/ConfinedPath.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

// Raw stick values run from -32768 to 32767, so full positive travel gives 1 and the negative end
// a hair past -1.
constexpr float AXIS_SCALE = 1.0f / 32767.0f;

}  // namespace

SdlInputSource::SdlInputSource(Input& input, Log* log) : input_(input), log_(log) {}

SdlInputSource::~SdlInputSource() {
  // After SDL_Quit the pads are already closed and the handles dangle.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  }
  pads_.clear();
  if (startedControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInputSource::Start(const std::filesystem::path& contentDir, const std::filesystem::path& saveDir) {
  // Mappings go in before the controller system opens any pad, so the first pads
  // already use them.
  std::error_code error;
  const std::filesystem::path mappings = contentDir / MAPPINGS_FILE;
  std::string outside;
  // When no path comes back, outside holds the reason for the log. That is logged just for a file
  // that exists, so a content folder without mappings stays quiet.
  const auto real = ConfinedPath(contentDir).Resolve(mappings, outside);
  if (!real && std::filesystem::exists(mappings, error) && log_) {
    log_->Write("Input: " + mappings.string() + ": " + outside + "; not read");
  }
  const auto addMappings = [&](const std::filesystem::path& file) {
    // SDL returns how many mappings were new, or -1 on error. Zero is no error and logs nothing.
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0 && log_) log_->Write("Input: cannot read " + file.string() + ": " + SDL_GetError());
    if (added > 0 && log_) log_->Write("Input: " + std::to_string(added) + " gamepad mappings from " + file.string());
  };
  if (real && std::filesystem::is_regular_file(*real, error)) addMappings(*real);
  // The player's folder is the player's own: what is there is read as it is.
  if (!saveDir.empty() && std::filesystem::is_regular_file(saveDir / MAPPINGS_FILE, error)) {
    addMappings(saveDir / MAPPINGS_FILE);
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    if (log_) log_->Write(std::string("Input: no gamepad support: ") + SDL_GetError());
    return false;
  }
  // SDL counts references to a subsystem, so the destructor may give one back only if it was
  // really taken here.
  startedControllers_ = true;
  const int devices = SDL_NumJoysticks();
  for (int i = 0; i < devices; ++i) OpenPad(i);
  return true;
}

// The index is a place in SDL's current device list and shifts as pads come and go. Later events
// name the pad by its instance id, so the handle is stored under that.
void SdlInputSource::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL also announces the pads that Start opened already.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || pads_.count(id)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    if (log_) log_->Write(std::string("Input: cannot open gamepad: ") + SDL_GetError());
    return;
  }
  pads_[id] = pad;
  if (log_) {
    const char* name = SDL_GameControllerName(pad);
    log_->Write(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
  }
}

void SdlInputSource::ClosePad(SDL_JoystickID id) {
  const auto it = pads_.find(id);
  // A removal can name a pad that was not opened; Input then hears nothing.
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  input_.RemovePad(id);
  if (log_) log_->Write("Input: gamepad disconnected");
}

void SdlInputSource::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

void SdlInputSource::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is not a new press.
      if (event.key.repeat == 0) input_.SetKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // FeedTouch already reports the finger; letting this copy through would make one touch act
      // as two pointers.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.SetMousePosition({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      input_.PointerMove(Input::MOUSE_POINTER, input_.mousePosition());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      // The press carries its own position, so the mouse is right even if no motion event came
      // before it.
      input_.SetMousePosition(at);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input_.PointerDown(Input::MOUSE_POINTER, at);
      } else {
        input_.PointerUp(Input::MOUSE_POINTER, at);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      FeedTouch(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad SDL puts a device index in this field; for a removed one, below, it is
      // the instance id.
      OpenPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      input_.SetPadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      input_.SetPadAxis(event.caxis.which, event.caxis.axis, static_cast<float>(event.caxis.value) * AXIS_SCALE);
      break;
    case SDL_WINDOWEVENT:
      FeedWindow(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      input_.SetFocused(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      input_.SetFocused(true);
      break;
    default:
      break;
  }
}

void SdlInputSource::FeedTouch(const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  int width = windowWidth_;
  int height = windowHeight_;
  if (SDL_Window* window = finger.windowID ? SDL_GetWindowFromID(finger.windowID) : nullptr) {
    SDL_GetWindowSize(window, &width, &height);
  }
  // Finger positions run from 0 to 1 across the window: x 0.25 in a window 1280 wide becomes 320.
  // With no window named, a size must have been set first, or touches land at the origin.
  const Vec2 at{finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
  switch (finger.type) {
    case SDL_FINGERDOWN:
      input_.PointerDown(finger.fingerId, at);
      break;
    case SDL_FINGERUP:
      input_.PointerUp(finger.fingerId, at);
      break;
    default:
      input_.PointerMove(finger.fingerId, at);
      break;
  }
}

void SdlInputSource::FeedWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input_.SetFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      input_.SetFocused(true);
      break;
    // SDL sends this one for resizes by the user and by the program alike, whereas the plain
    // resized event leaves out the latter.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SetWindowSize(window.data1, window.data2);
      break;
    default:
      break;
  }
}

}  // namespace platform
