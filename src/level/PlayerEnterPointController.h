#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The point behind an open cave door that ends the hero's walk into the cave.
class PlayerEnterPointController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<PlayerEnterPointController>& t);

  bool isCollingWithPlayer = false;

  void OnCollisionEnter(platform::Collision& collision) override;
};

}  // namespace game
