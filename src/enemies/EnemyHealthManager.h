#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// An enemy's health. The enemy controllers call the reductions and decide on death
// themselves; both values hold what is left, and nothing is clamped.
class EnemyHealthManager : public platform::Behaviour {
 public:
  static constexpr float ARROW_DAMAGE = 50.0f;

  static void Describe(platform::TypeBuilder<EnemyHealthManager>& t);

  float fullHealth = 0;
  float hitReducedHealth = 0;

  void Start() override { currentHealth = fullHealth; }

  float getCurrentHealth() const { return currentHealth; }
  // One counted blow of the hero's melee weapon.
  void reduceEnemyHealth() { Reduce(hitReducedHealth); }
  void ReduceEnemyHealthWithArrow() { Reduce(ARROW_DAMAGE); }

 private:
  void Reduce(float amount);

  float currentHealth = 0;
};

}  // namespace game
