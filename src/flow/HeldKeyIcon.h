#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The key in the game panel's corner, shown while the hero holds the level's key.
class HeldKeyIcon : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<HeldKeyIcon>& t);

  platform::Ref<platform::GameObject> icon;

  void LateUpdate() override;
};

}  // namespace game
