#pragma once

#include <array>
#include <optional>
#include <string>

namespace platform {
class Settings;
struct InputBindings;
}  // namespace platform

namespace game {

// The gamepad buttons of the two actions a pad presses, jump and attack, chosen in the
// settings panel like the keys and stored beside them: the SDL controller button plus
// one (SDL's A is button 0), 0 or missing for the default, A for jump and X for attack.
// The stick and d-pad move and steer the menus; Start, Back and the guide button belong
// to the menus, so none of those can be chosen.
class PadOptions {
 public:
  enum PadAction : int { JUMP = 0, ATTACK = 1 };
  static constexpr int PAD_ACTION_COUNT = 2;
  static constexpr std::array<const char*, PAD_ACTION_COUNT> PAD_PREFS = {"padJumpPref", "padAttackPref"};
  static constexpr std::array<const char*, PAD_ACTION_COUNT> PAD_ACTION_NAMES = {"Jump", "Attack"};
  // The input button the pad's attack presses (the hero reads it as the on-screen Attack).
  static constexpr const char* FIRE_BUTTON = "Fire";

  static int DefaultButton(int padAction);
  // The chosen button, else the default.
  static int Button(const platform::Settings& settings, int padAction);
  // Jump's pad button and the "Fire" button's, as chosen.
  static void Apply(const platform::Settings& settings, platform::InputBindings& bindings);
  // Why the button can't be the action's, or nothing when it can.
  static std::optional<std::string> Conflict(const platform::Settings& settings, int padAction, int button);
  static void Store(platform::Settings& settings, int padAction, int button);
  static void Reset(platform::Settings& settings);
  // The button as printed on the pad: "A", "B", "LB", "Right stick".
  static std::string ButtonName(int button);
  // Start and Back cancel a choice, as Escape does for the keys.
  static bool Cancels(int button);
};

}  // namespace game
