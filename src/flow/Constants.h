#pragma once

#include <string>

#include "platform/core/Tag.h"

namespace game {

// The game's shared vocabulary: tags, stored-setting keys, hero names and advert units.
class Constants {
 public:
  // Tags, interned: behaviours compare them on every contact.
  static inline const platform::Tag PLAYER_TAG{"Player"};
  static inline const platform::Tag GAME_MANAGER_TAG{"GameManagerTag"};
  static inline const platform::Tag PLAYER_WEAPON_TAG{"PlayerWeapon"};
  static inline const platform::Tag ENEMY_PRIMARY_WEAPON{"EnemyWeapon"};
  static inline const platform::Tag ARROW_TAG{"Arrow"};
  static inline const platform::Tag ENEMY_ARROW_TAG{"EnemyArrow"};
  static inline const platform::Tag SIDE_COLLIDER_TAG{"ColliderTag"};
  static inline const platform::Tag SPIKES_TAG{"SpikesTag"};
  static inline const platform::Tag HEALTH_POWER_TAG{"HealthPower"};
  static inline const platform::Tag COIN_TAG{"CoinTag"};
  static inline const platform::Tag COIN_TEXT_TAG{"CoinTextTag"};
  static inline const platform::Tag PRIMARY_WEAPON_TAG{"PrimaryWeapon"};
  static inline const platform::Tag GROUND_TAG{"Ground"};
  static inline const platform::Tag ENEMY_TAG{"Enemy"};

  // Stored-setting keys.
  static constexpr const char* COIN_COUNTER_PREF = "coin_counter_pref";
  static constexpr const char* CURRENT_LEVEL_PREF = "currentLevelPref";
  static constexpr const char* RESTART_CLICK_PREF = "restartClickPref";
  static constexpr const char* SELECTED_HERO_PREF = "selectedHero";
  static constexpr const char* CALVO_UNLOCKED_PREF = "calvoUnLockedPref";
  static constexpr const char* SANTA_UNLOCKED_PREF = "santaUnLockedPref";
  // 1 once the last level has been won; the coins every win banked, purchases aside.
  static constexpr const char* RUN_FINISHED_PREF = "runFinishedPref";
  static constexpr const char* COINS_EVER_BANKED_PREF = "coinsEverBankedPref";

  // Hero names.
  static constexpr const char* NORMAL_GIRL_HERO = "Hero";
  static constexpr const char* MISTORY_WARRIOR_GIRL = "MistoryWarrior";
  static constexpr const char* EL_CALVO = "Calvo";
  static constexpr const char* COW_BOY = "CowBoy";
  static constexpr const char* SANTA = "Santa";

  // Advert units. These are placeholders; the real ids come from the scene's AdUnitIds
  // settings when the game flow controller wakes.
  static inline std::string ANDROID_INTERSTITIAL_ID = "test-interstitial-android";
  static inline std::string IOS_INTERSTITIAL_ID = "test-interstitial-ios";

  // The bow flag's key.
  static inline std::string SELECTED_WEAPON = "selectedWeaponPref";
};

}  // namespace game
