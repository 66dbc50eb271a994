#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Body;
}

namespace game {

// A flying arrow (the hero's and the archers'): launched once along its own right axis,
// leftwards when its name says "Left", then left to physics until a side wall ends it.
class ArrowController : public platform::Behaviour {
 public:
  static constexpr float SPEED = 80;

  static void Describe(platform::TypeBuilder<ArrowController>& t);

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  platform::Ref<platform::Body> body;
};

}  // namespace game
