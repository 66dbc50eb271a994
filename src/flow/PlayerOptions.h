#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/input/InputBindings.h"

namespace platform {
class Audio;
class Settings;
}  // namespace platform

namespace game {

// The player's own settings, stored beside the game's progress as 32-bit integers by
// key: the two volumes (0..100), full screen and touch controls (0 or 1; a missing
// key follows the device), and one key code per rebindable action (0 or missing: the
// default key). Read at start by the app, changed by the settings panel.
class PlayerOptions {
 public:
  static constexpr const char* MUSIC_VOLUME_PREF = "musicVolumePref";
  static constexpr const char* EFFECTS_VOLUME_PREF = "effectsVolumePref";
  static constexpr const char* FULLSCREEN_PREF = "fullscreenPref";
  static constexpr const char* TOUCH_CONTROLS_PREF = "touchControlsPref";
  static constexpr int DEFAULT_MUSIC_VOLUME = 70;
  static constexpr int DEFAULT_EFFECTS_VOLUME = 80;
  static constexpr int VOLUME_STEP = 10;

  // The actions whose main key the player can choose.
  enum Action : int { MOVE_LEFT = 0, MOVE_RIGHT = 1, JUMP = 2, ATTACK = 3 };
  static constexpr int ACTION_COUNT = 4;
  static constexpr std::array<const char*, ACTION_COUNT> KEY_PREFS = {"keyMoveLeftPref", "keyMoveRightPref",
                                                                      "keyJumpPref", "keyAttackPref"};
  static constexpr std::array<const char*, ACTION_COUNT> ACTION_NAMES = {"Move left", "Move right", "Jump", "Attack"};

  static int MusicVolume(const platform::Settings& settings);
  static int EffectsVolume(const platform::Settings& settings);
  static void StoreVolumes(platform::Settings& settings, int music, int effects);
  static void ApplyVolumes(const platform::Settings& settings, platform::Audio* audio);

  static std::optional<bool> StoredFlag(const platform::Settings& settings, const char* key);

  // The action's main key: the stored one, else the default.
  static int32_t Key(const platform::Settings& settings, int action);
  static int32_t DefaultKey(int action);
  // The default bindings with the stored main keys in place of the defaults, and the
  // stored gamepad buttons (PadOptions). Each action keeps its other keys (the arrows,
  // W for jump), so the arrows always work.
  static platform::InputBindings Bindings(const platform::Settings& settings);
  // Why the key can't be bound to the action, or nothing when it can: the key is
  // another action's, or the menus need it.
  static std::optional<std::string> Conflict(const platform::Settings& settings, int action, int32_t key);
  static void StoreKey(platform::Settings& settings, int action, int32_t key);
  static void ResetKeys(platform::Settings& settings);
  // The key's name as the player reads it ("Space", "Q", "Left").
  static std::string KeyName(int32_t key);
};

}  // namespace game
