/*
 * Keeps the gamepad buttons for jump and attack in the settings store and puts them into the input
 * bindings. Button turns a stored number back into an SDL button or falls back to the default, and
 * both Apply and Conflict read through it, so they see the same choice. Callers should ask
 * Conflict before Store: Store silently drops a button that can't be chosen, but doesn't check
 * whether the other action already has it. A stored change reaches the bindings when Apply next
 * runs on them.
 */
#include "flow/PadOptions.h"

#include <SDL_gamecontroller.h>

#include <utility>

#include "platform/core/Settings.h"
#include "platform/input/InputBindings.h"

namespace game {
namespace {

constexpr std::array<int, PadOptions::PAD_ACTION_COUNT> DEFAULT_BUTTONS = {SDL_CONTROLLER_BUTTON_A,
                                                                           SDL_CONTROLLER_BUTTON_X};

// As printed on the common pads; SDL's own names ("leftshoulder") for the rest.
constexpr std::pair<int, const char*> PRINTED_NAMES[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Left stick"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Right stick"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},
};

bool ValidAction(int padAction) { return padAction >= 0 && padAction < PadOptions::PAD_ACTION_COUNT; }

bool Choosable(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_GUIDE:
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return false;
    default:
      // The range check also turns away -1, which is what Button passes in for a stored 0.
      return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX;
  }
}

}  // namespace

int PadOptions::DefaultButton(int padAction) {
  return ValidAction(padAction) ? DEFAULT_BUTTONS[static_cast<size_t>(padAction)] : SDL_CONTROLLER_BUTTON_INVALID;
}

int PadOptions::Button(const platform::Settings& s, int padAction) {
  if (!ValidAction(padAction)) return SDL_CONTROLLER_BUTTON_INVALID;
  // Undoes the plus one from Store: a stored 2 is button 1 (B), while 0 becomes -1, fails
  // Choosable and gives the default. An out-of-range number or a menu button found in the settings
  // ends the same way.
  const int stored = s.GetInt(PAD_PREFS[static_cast<size_t>(padAction)]) - 1;
  return Choosable(stored) ? stored : DefaultButton(padAction);
}

void PadOptions::Apply(const platform::Settings& s, platform::InputBindings& b) {
  bool hasFire = false;
  for (auto& button : b.buttons) {
    if (button.name == "Jump") button.padButtons = {Button(s, JUMP)};
    if (button.name == FIRE_BUTTON) {
      button.padButtons = {Button(s, ATTACK)};
      hasFire = true;
    }
  }
  // Added after the loop, since growing the vector inside it would invalidate the loop's
  // iterators. The new entry has no keys, just the pad button.
  if (!hasFire) b.buttons.push_back({FIRE_BUTTON, {}, {Button(s, ATTACK)}});
}

std::optional<std::string> PadOptions::Conflict(const platform::Settings& s, int padAction, int button) {
  if (!ValidAction(padAction)) return "no such action";
  if (!Choosable(button)) return ButtonName(button) + " is kept for moving and the menus";
  for (int other = 0; other < PAD_ACTION_COUNT; ++other) {
    if (other != padAction && Button(s, other) == button) {
      return ButtonName(button) + " is already used for " + PAD_ACTION_NAMES[static_cast<size_t>(other)];
    }
  }
  return std::nullopt;
}

void PadOptions::Store(platform::Settings& s, int padAction, int button) {
  if (!ValidAction(padAction) || !Choosable(button)) return;
  // Choosing B stores 2; choosing the action's own default stores 0, the same as no choice.
  s.SetInt(PAD_PREFS[static_cast<size_t>(padAction)], button == DefaultButton(padAction) ? 0 : button + 1);
}

void PadOptions::Reset(platform::Settings& s) {
  for (const char* key : PAD_PREFS) {
    if (s.HasKey(key)) s.SetInt(key, 0);
  }
}

std::string PadOptions::ButtonName(int button) {
  // Relies on SDL numbering the four d-pad buttons in a row, from up to right.
  if (button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return "The d-pad";
  for (const auto& [code, name] : PRINTED_NAMES) {
    if (code == button) return name;
  }
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  return name ? name : "?";
}

bool PadOptions::Cancels(int button) {
  return button == SDL_CONTROLLER_BUTTON_START || button == SDL_CONTROLLER_BUTTON_BACK;
}

}  // namespace game
