#include "enemies/EnemyHealthManager.h"

namespace game {

void EnemyHealthManager::Describe(platform::TypeBuilder<EnemyHealthManager>& t) {
  t.Field("fullHealth", &EnemyHealthManager::fullHealth);
  t.Field("hitReducedHealth", &EnemyHealthManager::hitReducedHealth);
  t.Private("currentHealth", &EnemyHealthManager::currentHealth);
}

void EnemyHealthManager::Reduce(float amount) {
  // From the remaining health: fullHealth carries it once the enemy has started.
  fullHealth -= amount;
  currentHealth = fullHealth;
}

}  // namespace game
