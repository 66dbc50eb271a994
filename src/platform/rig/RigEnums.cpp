/*
 * Groups the weapon types other than Bow and Crossbow under one test, with Throwable counted as
 * melee.
 */
#include "platform/rig/RigEnums.h"

namespace platform {

bool IsMeleeWeapon(WeaponType type) {
  return type == WeaponType::Melee1H || type == WeaponType::Melee2H || type == WeaponType::Paired ||
         type == WeaponType::Throwable;
}

}  // namespace platform
