#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Brings a control in each time it is shown: it starts `offset` canvas units away from
// where the layout puts it, waits `delay` seconds, then eases home over `duration`.
// Counts real time, so it also plays while the game is paused.
class UiSlideIn : public Behaviour {
 public:
  Vec2 offset{0, -1000};
  float delay = 0;
  float duration = 0.4f;

  static void Describe(TypeBuilder<UiSlideIn>& t);
  void Validate(Validator& validator) const override;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool arrived() const { return elapsed_ >= delay + duration; }

 private:
  void Place();

  Vec2 home_;
  bool homeKnown_ = false;
  float elapsed_ = 0;
};

}  // namespace platform
