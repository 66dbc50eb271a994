/*
 * Ties the enemy behaviour classes to the string names the type registry holds them under.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/EnemyHealthManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyPrimaryWeaponController.h"
#include "enemies/EnemyWithBowController.h"
#include "enemies/PlayerLeftDetector.h"
#include "enemies/PlayerRightDetector.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The strings are data, not code: after a class is renamed its string has to stay, or content that
// uses the old name no longer finds it.
void RegisterEnemyTypes(platform::TypeRegistry& registry) {
  registry.Add<EnemyHealthManager>("EnemyHealthManager");
  registry.Add<EnemyPrimaryWeaponController>("EnemyPrimaryWeaponController");
  registry.Add<EnemyManager>("EnemyManager");
  registry.Add<PlayerLeftDetector>("PlayerLeftDetector");
  registry.Add<PlayerRightDetector>("PlayerRightDetector");
  registry.Add<EnemyWithBowController>("EnemyWithBowController");
}

}  // namespace game
