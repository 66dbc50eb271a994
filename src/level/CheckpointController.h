#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class SpriteAnimation;
}

namespace game {

// A checkpoint flag: the hero touching it raises the flag (it climbs the pole and
// unfurls, with a sound and a sparkle) and the CheckpointKeeper stores it. Raised once.
class CheckpointController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<CheckpointController>& t);

  // The flag's climb, disabled until the flag is raised.
  platform::Ref<platform::SpriteAnimation> flagAnimation;
  // Optional: shown when the flag is raised.
  platform::Ref<platform::GameObject> raiseEffect;

  void OnTriggerEnter(platform::Collider& other) override;
  void Validate(platform::Validator& validator) const override;

  // Shows the flag up, as a Continue finds it; no sound, nothing stored.
  void ShowRaised();
  bool raised() const { return isRaised; }

 private:
  bool isRaised = false;
};

}  // namespace game
