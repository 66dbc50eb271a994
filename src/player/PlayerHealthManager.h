#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Slider;
}

namespace game {

// The hero's health and the health bar that shows it (health ÷ 100). Not clamped:
// spikes may take it below 0, where the bar shows empty.
class PlayerHealthManager : public platform::Behaviour {
 public:
  static constexpr float FULL_HEALTH = 100;

  static void Describe(platform::TypeBuilder<PlayerHealthManager>& t);

  platform::Ref<platform::Slider> healthSlider;
  float currentHealth = FULL_HEALTH;
  float hitHealth = 0;

  void reduceHealth(float reduceHealth);
  float GetCurrentHealth() { return currentHealth; }
  void PowerHealth() { currentHealth = FULL_HEALTH; }
  void TriggerWithHealthPower();

  float fullHealth() const { return fullHealth_; }

 private:
  void ShowOnBar(float value);

  float fullHealth_ = FULL_HEALTH;
};

}  // namespace game
