/*
 * Checks how a gamepad button choice is stored, refused and turned into input bindings. A choice
 * is kept as SDL's button number plus one, which leaves 0 to mean that nothing is stored and the
 * default applies. Storing writes that number, the bindings read it back, and the conflict check
 * compares a wanted button with what the other action uses at that moment.
 */
#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/PadOptions.h"
#include "flow/PlayerOptions.h"
#include "platform/core/Settings.h"

namespace {

using game::PadOptions;

TEST(PadOptionsTest, StoredButtonsReplaceTheDefaultsInTheBindings) {
  const struct {
    const char* name;
    // In action order, jump then attack, matching the preference keys written in the loop below.
    int stored[PadOptions::PAD_ACTION_COUNT];
    int jump;
    int fire;
  } cases[] = {
      {"nothing stored", {0, 0}, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X},
      {"jump on B", {SDL_CONTROLLER_BUTTON_B + 1, 0}, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X},
      // SDL's A is button 0: stored as 1, so it is not taken for "nothing stored".
      {"attack on A",
       {SDL_CONTROLLER_BUTTON_Y + 1, SDL_CONTROLLER_BUTTON_A + 1},
       SDL_CONTROLLER_BUTTON_Y,
       SDL_CONTROLLER_BUTTON_A},
      {"Start can't be stored by hand either",
       {SDL_CONTROLLER_BUTTON_START + 1, 0},
       SDL_CONTROLLER_BUTTON_A,
       SDL_CONTROLLER_BUTTON_X},
      {"out of range", {999, -5}, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // New settings for each case, so no stored button leaks into the next one.
    platform::Settings settings;
    for (int i = 0; i < PadOptions::PAD_ACTION_COUNT; ++i) settings.SetInt(PadOptions::PAD_PREFS[i], c.stored[i]);
    const platform::InputBindings b = game::PlayerOptions::Bindings(settings);
    // The whole list is compared: a stored button takes the default's place and is not added
    // beside it.
    EXPECT_EQ(b.FindButton("Jump")->padButtons, std::vector<int>{c.jump});
    EXPECT_EQ(b.FindButton(PadOptions::FIRE_BUTTON)->padButtons, std::vector<int>{c.fire});
  }
}

TEST(PadOptionsTest, RefusesButtonsTakenOrKeptForTheMenusAndStoresTheRest) {
  platform::Settings settings;
  const struct {
    int padAction;
    int button;
    const char* reason;  // empty: allowed
  } cases[] = {
      {PadOptions::JUMP, SDL_CONTROLLER_BUTTON_B, ""},
      {PadOptions::JUMP, SDL_CONTROLLER_BUTTON_A, ""},  // its own
      {PadOptions::JUMP, SDL_CONTROLLER_BUTTON_X, "X is already used for Attack"},
      {PadOptions::ATTACK, SDL_CONTROLLER_BUTTON_A, "A is already used for Jump"},
      {PadOptions::ATTACK, SDL_CONTROLLER_BUTTON_START, "Start is kept for moving and the menus"},
      {PadOptions::ATTACK, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "The d-pad is kept for moving and the menus"},
      {PadOptions::ATTACK, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ""},
  };
  // Asking about a conflict stores nothing, so every case is judged against the defaults, A for
  // jump and X for attack.
  for (const auto& c : cases) {
    SCOPED_TRACE(PadOptions::ButtonName(c.button));
    EXPECT_EQ(PadOptions::Conflict(settings, c.padAction, c.button).value_or(""), c.reason);
  }
  PadOptions::Store(settings, PadOptions::ATTACK, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(settings.GetInt("padAttackPref"), SDL_CONTROLLER_BUTTON_RIGHTSHOULDER + 1);
  EXPECT_EQ(PadOptions::Conflict(settings, PadOptions::JUMP, SDL_CONTROLLER_BUTTON_X).value_or(""), "")
      << "X is free once attack moved";
  // Going back to X overwrites the earlier choice with 0, so attack follows the default again.
  PadOptions::Store(settings, PadOptions::ATTACK, SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(settings.GetInt("padAttackPref"), 0) << "the default is stored as no choice";
  PadOptions::Store(settings, PadOptions::JUMP, SDL_CONTROLLER_BUTTON_START);
  // The key is absent altogether: the refused store did not even write a 0.
  EXPECT_FALSE(settings.HasKey("padJumpPref")) << "a reserved button is never stored";
}

}  // namespace
