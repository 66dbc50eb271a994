#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// A trigger zone beside an archer that tells whether the hero is inside. A single flag,
// not a count: any of the hero's colliders leaving clears it.
class PlayerDetector : public platform::Behaviour {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 protected:
  // "left" or "right", as the log lines say it.
  virtual const char* Side() const = 0;
  virtual void SetInside(bool inside) = 0;
};

}  // namespace game
