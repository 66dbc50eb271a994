#pragma once

#include <string>

#include "enemies/EnemyHealthManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyWithBowController.h"
#include "enemies/PlayerLeftDetector.h"
#include "enemies/PlayerRightDetector.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/HeroWorld.h"

namespace cavekey::testing {

// The hero world with the game playing and everything floating without gravity at
// AIR_Y, so distances stay exactly where a test puts them. Enemies are built as their
// prefabs build them; blades and arrows are small trigger boxes tagged like the hero's.
class EnemyWorld : public HeroWorld {
 public:
  static constexpr float AIR_Y = 5;

  struct Melee {
    platform::GameObject* object = nullptr;
    game::EnemyManager* manager = nullptr;
    game::EnemyHealthManager* health = nullptr;
    platform::RigAnimator* anim = nullptr;
    platform::CharacterRig* rig = nullptr;
    platform::Body* body = nullptr;
    platform::CapsuleCollider* capsule = nullptr;
    platform::GameObject* rightWeapon = nullptr;
    platform::GameObject* leftWeapon = nullptr;
  };
  struct Bowman {
    platform::GameObject* object = nullptr;
    game::EnemyWithBowController* controller = nullptr;
    game::EnemyHealthManager* health = nullptr;
    platform::RigAnimator* anim = nullptr;
    platform::CharacterRig* rig = nullptr;
    platform::Body* body = nullptr;
    game::PlayerLeftDetector* left = nullptr;
    game::PlayerRightDetector* right = nullptr;
  };

  EnemyWorld();

  // The hero's centre at x (and height y), at once.
  void PutHero(float x, float y = AIR_Y);
  // Patrol markers at x left and right; walkSpeed 1 unless told.
  Melee AddMelee(float x, float left, float right, float fullHealth = 100, float hitReducedHealth = 25);
  // Zones of the given width on each side.
  Bowman AddArcher(float x, float zoneWidth = 6, float fullHealth = 100, float hitReducedHealth = 25);
  // A trigger box tagged "Arrow" or "PlayerWeapon" centred at x.
  platform::GameObject& AddHeroThing(const std::string& tag, float x, float y = AIR_Y);
  // Copies of the archer's arrows made so far (right- or left-flying).
  int EnemyArrows(bool left);

  Melee melee;
  Bowman archer;
};

}  // namespace cavekey::testing
