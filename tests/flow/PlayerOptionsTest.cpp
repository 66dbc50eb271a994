/*
 * Checks how PlayerOptions turns a plain Settings store into key bindings, volumes and messages
 * about keys already in use. Each test starts from a fresh store, writes to it through the Store
 * calls or straight into the preference, and reads the result back through PlayerOptions or the
 * raw value. A stored 0 stands for the default key throughout. The last test uses a store backed
 * by a folder, so it can count saves and load the result again.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/PlayerOptions.h"
#include "platform/core/Settings.h"

namespace {

using game::PlayerOptions;

// Left and right are the two halves of one "Horizontal" axis, while jump and attack are buttons of
// their own. The lookups are dereferenced at once, so the bindings must hold all three names.
std::vector<int32_t> KeysOf(const platform::InputBindings& b, int action) {
  switch (action) {
    case PlayerOptions::MOVE_LEFT:
      return b.FindAxis("Horizontal")->negativeKeys;
    case PlayerOptions::MOVE_RIGHT:
      return b.FindAxis("Horizontal")->positiveKeys;
    case PlayerOptions::JUMP:
      return b.FindButton("Jump")->keys;
    default:
      return b.FindButton("Attack")->keys;
  }
}

// The vectors are compared in order: the stored key takes the default's place at the front and the
// fixed alternatives follow. Jump on W gives {W, Up}, because W is not listed a second time.
TEST(PlayerOptionsTest, StoredKeysReplaceTheDefaultOnesAndTheArrowsStay) {
  const struct {
    const char* name;
    int action;
    int32_t stored;
    std::vector<int32_t> keys;
  } cases[] = {
      {"nothing stored", PlayerOptions::JUMP, 0, {SDLK_SPACE, SDLK_w, SDLK_UP}},
      {"jump on K", PlayerOptions::JUMP, SDLK_k, {SDLK_k, SDLK_w, SDLK_UP}},
      {"jump on W, once", PlayerOptions::JUMP, SDLK_w, {SDLK_w, SDLK_UP}},
      {"left on J", PlayerOptions::MOVE_LEFT, SDLK_j, {SDLK_j, SDLK_LEFT}},
      {"right on the arrow alone", PlayerOptions::MOVE_RIGHT, SDLK_RIGHT, {SDLK_RIGHT}},
      {"attack on F", PlayerOptions::ATTACK, SDLK_f, {SDLK_f}},
      {"a code with no key reads as the default", PlayerOptions::ATTACK, 0x7fffffff, {SDLK_q}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Settings settings;
    // Written past StoreKey, so the table can also hold values as they might be found in a store,
    // such as 0 or a code with no key.
    settings.SetInt(PlayerOptions::KEY_PREFS[static_cast<size_t>(c.action)], c.stored);
    EXPECT_EQ(KeysOf(PlayerOptions::Bindings(settings), c.action), c.keys);
  }
}

TEST(PlayerOptionsTest, RefusesKeysThatAreTakenOrKeptForTheMenus) {
  platform::Settings settings;
  // Attack has to move to F before the table runs: that is what makes F taken and Q free for jump.
  PlayerOptions::StoreKey(settings, PlayerOptions::ATTACK, SDLK_f);
  const struct {
    int action;
    int32_t key;
    const char* reason;  // empty: allowed
  } cases[] = {
      {PlayerOptions::JUMP, SDLK_k, ""},
      {PlayerOptions::JUMP, SDLK_UP, ""},  // already its own
      {PlayerOptions::JUMP, SDLK_d, "D is already used for Move right"},
      {PlayerOptions::MOVE_LEFT, SDLK_w, "W is already used for Jump"},
      {PlayerOptions::JUMP, SDLK_f, "F is already used for Attack"},
      {PlayerOptions::JUMP, SDLK_q, ""},  // freed by rebinding attack
      {PlayerOptions::ATTACK, SDLK_ESCAPE, "Escape is kept for the menus"},
      {PlayerOptions::ATTACK, SDLK_RETURN, "Return is kept for the menus"},
      {PlayerOptions::ATTACK, SDLK_TAB, "Tab is kept for the menus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PlayerOptions::KeyName(c.key));
    const auto conflict = PlayerOptions::Conflict(settings, c.action, c.key);
    EXPECT_EQ(conflict.value_or(""), c.reason);
  }
}

TEST(PlayerOptionsTest, DefaultsVolumesAndReset) {
  platform::Settings settings;
  EXPECT_EQ(PlayerOptions::MusicVolume(settings), PlayerOptions::DEFAULT_MUSIC_VOLUME);
  EXPECT_EQ(PlayerOptions::EffectsVolume(settings), PlayerOptions::DEFAULT_EFFECTS_VOLUME);
  // Both ends of the range: 0 must stay apart from "never stored", and 140 reads back as 100.
  PlayerOptions::StoreVolumes(settings, 0, 140);
  EXPECT_EQ(PlayerOptions::MusicVolume(settings), 0) << "0 is muted, not unset";
  EXPECT_EQ(PlayerOptions::EffectsVolume(settings), 100);
  EXPECT_FALSE(PlayerOptions::StoredFlag(settings, PlayerOptions::TOUCH_CONTROLS_PREF)) << "follows the device";

  PlayerOptions::StoreKey(settings, PlayerOptions::JUMP, SDLK_k);
  PlayerOptions::StoreKey(settings, PlayerOptions::ATTACK, SDLK_q);
  EXPECT_EQ(settings.GetInt("keyJumpPref"), SDLK_k);
  EXPECT_EQ(settings.GetInt("keyAttackPref"), 0) << "the default key is stored as 0";
  PlayerOptions::ResetKeys(settings);
  EXPECT_EQ(PlayerOptions::Key(settings, PlayerOptions::JUMP), SDLK_SPACE);
  EXPECT_FALSE(settings.HasKey("keyMoveLeftPref")) << "reset writes only keys that were stored";
}

// "Default keys" is one press, so one write: a kill between writes once left some keys
// reset and others still custom.
TEST(PlayerOptionsTest, DefaultKeysAreStoredInOneWrite) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cavekey-reset-keys-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    platform::Settings settings(folder, nullptr);
    // Gives each action a custom key, F1 onwards, so the reset has something to clear for all of
    // them.
    for (int action = 0; action < PlayerOptions::ACTION_COUNT; ++action)
      PlayerOptions::StoreKey(settings, action, SDLK_F1 + action);
    int writes = 0;
    // Installed after the keys are stored, so the count covers the reset alone.
    settings.SetSavedHandler([&] { ++writes; });
    PlayerOptions::ResetKeys(settings);
    EXPECT_EQ(writes, 1);
    // Reloading first makes the zeros below come from what was saved, not from values left in
    // memory.
    settings.Reload();
    for (int action = 0; action < PlayerOptions::ACTION_COUNT; ++action)
      EXPECT_EQ(settings.GetInt(PlayerOptions::KEY_PREFS[static_cast<size_t>(action)]), 0) << action;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
