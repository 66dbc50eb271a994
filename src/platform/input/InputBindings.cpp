/*
 * Supplies the default mapping from SDL keys and gamepad inputs to named axes and buttons, and
 * finds a binding by its exact, case-sensitive name.
 */
#include "platform/input/InputBindings.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

namespace platform {

InputBindings InputBindings::Defaults() {
  InputBindings b;
  // The values follow the field order of AxisBinding, negative side before positive. Both sides
  // have the same type, so swapping them would compile and reverse the axis.
  b.axes.push_back({"Horizontal",
                    {SDLK_a, SDLK_LEFT},
                    {SDLK_d, SDLK_RIGHT},
                    {SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                    SDL_CONTROLLER_AXIS_LEFTX,
                    false});
  b.axes.push_back({"Vertical",
                    {SDLK_s, SDLK_DOWN},
                    {SDLK_w, SDLK_UP},
                    {SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                    {SDL_CONTROLLER_BUTTON_DPAD_UP},
                    SDL_CONTROLLER_AXIS_LEFTY,
                    true});
  // W and Up also drive "Vertical", and pad A also drives "Submit", so one press can act on
  // several bindings.
  b.buttons.push_back({"Jump", {SDLK_SPACE, SDLK_w, SDLK_UP}, {SDL_CONTROLLER_BUTTON_A}});
  b.buttons.push_back({"Attack", {SDLK_q}, {}});
  // The gamepad's attack, which the hero takes as the on-screen Attack button.
  b.buttons.push_back({"Fire", {}, {SDL_CONTROLLER_BUTTON_X}});
  b.buttons.push_back({"Submit", {SDLK_RETURN, SDLK_KP_ENTER}, {SDL_CONTROLLER_BUTTON_A}});
  // The phone's back key arrives as AC Back.
  b.buttons.push_back(
      {"Cancel", {SDLK_ESCAPE, SDLK_AC_BACK}, {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK}});
  return b;
}

// The pointer leads into the axes vector, so it must not be kept once that vector changes.
const AxisBinding* InputBindings::FindAxis(const std::string& name) const {
  for (const auto& axis : axes) {
    if (axis.name == name) return &axis;
  }
  return nullptr;
}

const ButtonBinding* InputBindings::FindButton(const std::string& name) const {
  for (const auto& button : buttons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

}  // namespace platform
