#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Collider;
class Scene;
}  // namespace platform

namespace game {

class CharacterManager;
class EnemyHealthManager;

// What both enemy kinds ask when the hero's weapons reach them. An enemy hears one
// touch through every collider of its own (body, weapon triggers), often several times
// in one physics step; each blade entry and each arrow counts once.
class EnemyHits {
 public:
  // A sword blow: the hero's blade, swung (isAttackPressed), inside the enemy's body
  // and not yet counted since it came in.
  bool IsBlow(const platform::Collider& other, const platform::Collider* body, const CharacterManager* hero);
  // Call on every trigger exit: a blade that has left the body counts again next time.
  void Exited(const platform::Collider* body);
  // One of the hero's arrows that nothing has taken yet.
  static bool IsArrow(const platform::Collider& other);
  // Writes "Current health: " and what is left to the log, and returns it.
  static float ReportHealth(platform::Scene& scene, const EnemyHealthManager* health);
  // The blow or arrow landing at the enemy, then its cry of hurt or of death.
  static void Sound(const platform::Scene& scene, const char* impact, platform::Vec2 at, bool dead);

 private:
  std::vector<platform::Ref<const platform::Collider>> inside_;
};

}  // namespace game
