/*
 * Reads and writes the player's volumes, switches and main keys in the settings store, and builds
 * the input bindings from them. Getters repair what they read, by clamping volumes and replacing
 * unusable key codes, so callers get a usable value whatever is stored. Bindings starts from the
 * platform defaults on each call, puts in the chosen keys and then lets PadOptions add the pad
 * buttons. Conflict checks a key against that same result, and should be asked before StoreKey,
 * which doesn't look for clashes.
 */
#include "flow/PlayerOptions.h"

#include <SDL_keyboard.h>

#include <algorithm>

#include "flow/PadOptions.h"
#include "platform/audio/Audio.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsBatch.h"

namespace game {
namespace {

constexpr std::array<int32_t, PlayerOptions::ACTION_COUNT> DEFAULT_KEYS = {SDLK_a, SDLK_d, SDLK_SPACE, SDLK_q};
// The menus and the window own these.
constexpr std::array<int32_t, 7> RESERVED = {SDLK_ESCAPE, SDLK_RETURN,  SDLK_KP_ENTER, SDLK_TAB,
                                             SDLK_F11,    SDLK_AC_BACK, SDLK_UNKNOWN};

// A stored 0 is silence, while a missing key gives the fallback. A number out of range is pulled
// in, so 250 reads as 100.
int Volume(const platform::Settings& settings, const char* key, int fallback) {
  return settings.HasKey(key) ? std::clamp(settings.GetInt(key), 0, 100) : fallback;
}

bool ValidAction(int action) { return action >= 0 && action < PlayerOptions::ACTION_COUNT; }

// The key list an action's main key sits first in.
std::vector<int32_t>* ActionKeys(platform::InputBindings& b, int action) {
  // The pointer returned reaches into b, so it holds only while b lives and its axes and buttons
  // aren't added to or removed. Null means b has no axis or button of that name; callers must
  // check.
  switch (action) {
    case PlayerOptions::MOVE_LEFT:
    case PlayerOptions::MOVE_RIGHT:
      for (auto& axis : b.axes) {
        if (axis.name == "Horizontal")
          return action == PlayerOptions::MOVE_LEFT ? &axis.negativeKeys : &axis.positiveKeys;
      }
      return nullptr;
    case PlayerOptions::JUMP:
    case PlayerOptions::ATTACK:
      for (auto& button : b.buttons) {
        if (button.name == (action == PlayerOptions::JUMP ? "Jump" : "Attack")) return &button.keys;
      }
      return nullptr;
  }
  return nullptr;
}

}  // namespace

int PlayerOptions::MusicVolume(const platform::Settings& s) {
  return Volume(s, MUSIC_VOLUME_PREF, DEFAULT_MUSIC_VOLUME);
}

int PlayerOptions::EffectsVolume(const platform::Settings& s) {
  return Volume(s, EFFECTS_VOLUME_PREF, DEFAULT_EFFECTS_VOLUME);
}

void PlayerOptions::StoreVolumes(platform::Settings& s, int music, int effects) {
  s.SetInt(MUSIC_VOLUME_PREF, std::clamp(music, 0, 100));
  s.SetInt(EFFECTS_VOLUME_PREF, std::clamp(effects, 0, 100));
}

void PlayerOptions::ApplyVolumes(const platform::Settings& s, platform::Audio* audio) {
  if (audio) audio->SetVolumes(MusicVolume(s), EffectsVolume(s));
}

// An empty result means nothing is stored, which the caller must tell apart from a stored 0 (off).
std::optional<bool> PlayerOptions::StoredFlag(const platform::Settings& s, const char* key) {
  if (!s.HasKey(key)) return std::nullopt;
  return s.GetInt(key) != 0;
}

int32_t PlayerOptions::DefaultKey(int action) {
  return ValidAction(action) ? DEFAULT_KEYS[static_cast<size_t>(action)] : SDLK_UNKNOWN;
}

int32_t PlayerOptions::Key(const platform::Settings& s, int action) {
  if (!ValidAction(action)) return SDLK_UNKNOWN;
  const int32_t stored = s.GetInt(KEY_PREFS[static_cast<size_t>(action)]);
  // A stored code SDL has no name for (an edited file) falls back to the default.
  if (stored == SDLK_UNKNOWN || SDL_GetKeyName(stored)[0] == '\0') return DefaultKey(action);
  return stored;
}

platform::InputBindings PlayerOptions::Bindings(const platform::Settings& s) {
  platform::InputBindings b = platform::InputBindings::Defaults();
  for (int action = 0; action < ACTION_COUNT; ++action) {
    std::vector<int32_t>* keys = ActionKeys(b, action);
    if (!keys || keys->empty()) continue;
    const int32_t chosen = Key(s, action);
    // The chosen key replaces the default one; a second copy of it elsewhere in the
    // list (W chosen for jump) is dropped.
    const int32_t replaced = keys->front();
    // If the jump list is Space and W, choosing E drops Space and leaves E, W. The old first key
    // is copied beforehand because this erase can shift the list. When chosen and replaced are the
    // same key, it's taken out once and put back in front.
    std::erase(*keys, chosen);
    std::erase(*keys, replaced);
    keys->insert(keys->begin(), chosen);
  }
  PadOptions::Apply(s, b);
  return b;
}

std::optional<std::string> PlayerOptions::Conflict(const platform::Settings& s, int action, int32_t key) {
  if (!ValidAction(action)) return "no such action";
  if (std::find(RESERVED.begin(), RESERVED.end(), key) != RESERVED.end() || SDL_GetKeyName(key)[0] == '\0') {
    return KeyName(key) + " is kept for the menus";
  }
  // Searches whole key lists, not just main keys, so another action's spare key is refused too.
  // The action's own list is skipped, so its current key can be picked again.
  platform::InputBindings b = Bindings(s);
  for (int other = 0; other < ACTION_COUNT; ++other) {
    if (other == action) continue;
    const std::vector<int32_t>* keys = ActionKeys(b, other);
    if (keys && std::find(keys->begin(), keys->end(), key) != keys->end()) {
      return KeyName(key) + " is already used for " + ACTION_NAMES[static_cast<size_t>(other)];
    }
  }
  return std::nullopt;
}

void PlayerOptions::StoreKey(platform::Settings& s, int action, int32_t key) {
  if (!ValidAction(action)) return;
  // 0 equals SDLK_UNKNOWN, which Key reads as the default.
  s.SetInt(KEY_PREFS[static_cast<size_t>(action)], key == DefaultKey(action) ? 0 : key);
}

void PlayerOptions::ResetKeys(platform::Settings& s) {
  // One press, one write: a kill midway never leaves some keys reset and others not.
  platform::SettingsBatch reset(s);
  for (int action = 0; action < ACTION_COUNT; ++action) {
    if (s.HasKey(KEY_PREFS[static_cast<size_t>(action)])) s.SetInt(KEY_PREFS[static_cast<size_t>(action)], 0);
  }
}

std::string PlayerOptions::KeyName(int32_t key) {
  // SDL returns an empty string, not null, for a key without a name, so looking at the first
  // character is enough.
  const char* name = SDL_GetKeyName(key);
  return name[0] ? name : "?";
}

}  // namespace game
