#include "platform/input/KeyNames.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <string>

namespace platform {

namespace {

// SDL reads C strings: a name with an embedded NUL would silently match its prefix.
bool Usable(std::string_view name) { return !name.empty() && name.find('\0') == std::string_view::npos; }

}  // namespace

std::optional<int32_t> KeyNames::Key(std::string_view name) {
  if (!Usable(name)) return std::nullopt;
  const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return static_cast<int32_t>(key);
}

std::optional<int> KeyNames::PadButton(std::string_view name) {
  if (!Usable(name)) return std::nullopt;
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
  return static_cast<int>(button);
}

}  // namespace platform
