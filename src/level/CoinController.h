#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Body;
}

namespace game {

// A coin: thrown out of a crate (or hanging where a level put it, when its body is
// kinematic), solid for its first second, then frozen in place and collectable.
class CoinController : public platform::Behaviour {
 public:
  static constexpr float SOLID_SECONDS = 1.0f;
  // Launch speeds; the maxima are exclusive.
  static constexpr int32_t MIN_UP_SPEED = 6;
  static constexpr int32_t MAX_UP_SPEED = 16;
  static constexpr int32_t MIN_SIDE_SPEED = -14;
  static constexpr int32_t MAX_SIDE_SPEED = 14;

  static void Describe(platform::TypeBuilder<CoinController>& t);

  void Start() override;

 private:
  void AddTriggerCollider();

  platform::Ref<platform::Body> body;
  bool isKinematic = false;
};

}  // namespace game
