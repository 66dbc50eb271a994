#pragma once

#include <array>

namespace game {

// Every sound the game's behaviours name. The build-time synthesiser renders one of
// each (a test holds the two lists together); a behaviour plays one in one line:
//   platform::Audio::Play(scene(), SoundNames::CRATE_BREAK, transform().position().xy());
class SoundNames {
 public:
  // The hero.
  static constexpr const char* FOOTSTEP = "footstep";
  static constexpr const char* JUMP = "jump";
  static constexpr const char* LAND = "land";
  static constexpr const char* SWORD_SWING = "sword_swing";
  static constexpr const char* BOW_SHOT = "bow_shot";
  static constexpr const char* HERO_HURT = "hero_hurt";
  static constexpr const char* HERO_DEATH = "hero_death";
  // Blows and enemies.
  static constexpr const char* SWORD_HIT = "sword_hit";
  static constexpr const char* ARROW_HIT = "arrow_hit";
  static constexpr const char* ENEMY_HURT = "enemy_hurt";
  static constexpr const char* ENEMY_DEATH = "enemy_death";
  // Level objects and pickups.
  static constexpr const char* CRATE_BREAK = "crate_break";
  static constexpr const char* COIN_BURST = "coin_burst";
  static constexpr const char* COIN_PICKUP = "coin_pickup";
  static constexpr const char* CHEST_OPEN = "chest_open";
  static constexpr const char* KEY_PICKUP = "key_pickup";
  static constexpr const char* LEVER = "lever";
  static constexpr const char* DOOR_RISE = "door_rise";
  static constexpr const char* CAVE_DOOR_OPEN = "cave_door_open";
  static constexpr const char* HEALTH_PICKUP = "health_pickup";
  static constexpr const char* BOW_PICKUP = "bow_pickup";
  static constexpr const char* CHECKPOINT = "checkpoint";
  static constexpr const char* SECRET = "secret";
  // The game flow and the menus.
  static constexpr const char* WIN = "win";
  static constexpr const char* FAILURE = "failure";
  static constexpr const char* UI_FOCUS = "ui_focus";
  static constexpr const char* UI_PRESS = "ui_press";
  // Themes: the menus, and one for each world, named after its backdrop's look.
  static constexpr const char* MUSIC_MENU = "music_menu";
  static constexpr const char* MUSIC_HILLS = "music_hills";
  static constexpr const char* MUSIC_DUSK = "music_dusk";
  static constexpr const char* MUSIC_CAVE = "music_cave";
  static constexpr std::array<const char*, 3> LEVEL_THEMES = {MUSIC_HILLS, MUSIC_DUSK, MUSIC_CAVE};

  static constexpr std::array<const char*, 31> ALL = {
      FOOTSTEP,  JUMP,       LAND,           SWORD_SWING,   BOW_SHOT,    HERO_HURT,   HERO_DEATH, SWORD_HIT,
      ARROW_HIT, ENEMY_HURT, ENEMY_DEATH,    CRATE_BREAK,   COIN_BURST,  COIN_PICKUP, CHEST_OPEN, KEY_PICKUP,
      LEVER,     DOOR_RISE,  CAVE_DOOR_OPEN, HEALTH_PICKUP, BOW_PICKUP,  CHECKPOINT,  SECRET,     WIN,
      FAILURE,   UI_FOCUS,   UI_PRESS,       MUSIC_MENU,    MUSIC_HILLS, MUSIC_DUSK,  MUSIC_CAVE};
};

}  // namespace game
