#pragma once

#include <cstdint>

#include "platform/core/EnumMembers.h"

namespace platform {

// Looping states of the rig animator. The numbers are the package's own and are what
// content and state dumps carry.
enum class AnimationState : int32_t {
  IDLE = 0,
  READY = 1,
  WALK = 2,
  RUN = 3,
  JUMP = 4,
  CLIMB = 5,
  DEATH = 9,
  SHIELD_BLOCK = 10,
  WEAPON_BLOCK = 11,
  EVASION = 12,
  DANCE = 13,
};

// What the figure fights with; chooses the attack animation. The member names are the
// ones the game's code quotes.
enum class WeaponType : int32_t {
  Melee1H = 0,
  Melee2H = 1,
  Paired = 2,
  Bow = 3,
  Crossbow = 4,
  Throwable = 6,
};

template <>
struct EnumMembers<WeaponType> {
  static constexpr WeaponType VALUES[] = {WeaponType::Melee1H, WeaponType::Melee2H,  WeaponType::Paired,
                                          WeaponType::Bow,     WeaponType::Crossbow, WeaponType::Throwable};
};

// Equipment slots that Equip fills. `Bow` is the number the game uses (7); the melee
// slots hold the sword or club the figure swings.
enum class EquipmentPart : int32_t {
  Armor = 0,
  Helmet = 1,
  Vest = 2,
  Bracers = 3,
  Leggings = 4,
  MeleeWeapon1H = 5,
  MeleeWeapon2H = 6,
  Bow = 7,
  Shield = 8,
};

// The bones of one view, back to front. Each is a child object with a sprite renderer.
enum class RigBone : int32_t {
  HIPS = 0,
  TORSO,
  HEAD,
  BACK_UPPER_ARM,
  BACK_LOWER_ARM,
  FRONT_UPPER_ARM,
  FRONT_LOWER_ARM,
  BACK_UPPER_LEG,
  BACK_LOWER_LEG,
  FRONT_UPPER_LEG,
  FRONT_LOWER_LEG,
  WEAPON,
  BOW,
  BACK_ITEM,
  COUNT,
};

constexpr int RIG_BONE_COUNT = static_cast<int>(RigBone::COUNT);

bool IsMeleeWeapon(WeaponType type);

}  // namespace platform
