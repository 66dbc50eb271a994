#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class CharacterManager;

// The bow lying in a level: the hero walking into it switches to the bow for good.
class BowController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<BowController>& t);

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> characterManager;
};

}  // namespace game
