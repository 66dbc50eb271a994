#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// Shuttles left and right between two fixed markers (or, `vertical`, down and up: then
// `leftObject` is the lower marker and `rightObject` the upper one, and forward is up) and
// carries the hero: a hero who touches the platform becomes its child until the contact ends.
class MovingPlatformController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<MovingPlatformController>& t);
  void Validate(platform::Validator& validator) const override;

  platform::Ref<platform::Transform> leftObject;
  platform::Ref<platform::Transform> rightObject;
  bool canGoForward = false;
  float walkSpeed = 1.0f;
  bool vertical = false;

  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(platform::Collision& collision) override;
  void OnCollisionExit(platform::Collision& collision) override;

 private:
  // The coordinate the platform travels along.
  float Along(const platform::Transform& t) const { return vertical ? t.position().y : t.position().x; }
};

}  // namespace game
