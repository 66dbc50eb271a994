#pragma once

#include <string>

#include "flow/GameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rig/RigAnimator.h"

namespace game {

// What spikes and obstacles share: the hero, its rig animator and the game flow
// controller, looked up when the hazard starts, and the kill itself.
class HazardController : public platform::Behaviour {
 public:
  void Start() override;

 protected:
  template <class C>
  static void DescribeLookups(platform::TypeBuilder<C>& t) {
    t.Private("player", &C::player);
    t.Private("anim", &C::anim);
    t.Private("gameManager", &C::gameManager);
  }

  // Plays the hero's death and fails the level, with the hazard's log line before or
  // after the death. One death fails the level once: a hazard touched again, or the
  // hero's own reaction to the same spikes, finds the level already failed.
  void Kill(const std::string& line, bool logFirst);

  platform::Ref<platform::GameObject> player;
  platform::Ref<platform::RigAnimator> anim;
  platform::Ref<GameManager> gameManager;
};

}  // namespace game
