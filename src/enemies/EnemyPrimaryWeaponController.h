#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class CharacterManager;

// A melee enemy's weapon hit box: each entry of the hero's body into the weapon's
// trigger costs the hero one melee hit, wherever the animation carries the weapon.
class EnemyPrimaryWeaponController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<EnemyPrimaryWeaponController>& t);

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> characterManager;
};

}  // namespace game
