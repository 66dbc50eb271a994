/*
 * Keeps the hero's health as a running total and shows it on the bar as a fraction of FULL_HEALTH.
 */
#include "player/PlayerHealthManager.h"

#include "platform/ui/Slider.h"

namespace game {

void PlayerHealthManager::Describe(platform::TypeBuilder<PlayerHealthManager>& t) {
  t.Field("healthSlider", &PlayerHealthManager::healthSlider);
  t.Field("currentHealth", &PlayerHealthManager::currentHealth);
  t.Field("hitHealth", &PlayerHealthManager::hitHealth);
  t.Private("fullHealth", &PlayerHealthManager::fullHealth_);
  t.Operation("GetCurrentHealth", &PlayerHealthManager::GetCurrentHealth);
  t.Operation("PowerHealth", &PlayerHealthManager::PowerHealth);
  t.Operation("TriggerWithHealthPower", &PlayerHealthManager::TriggerWithHealthPower);
}

void PlayerHealthManager::reduceHealth(float reduceHealth) {
  fullHealth_ -= reduceHealth;
  // fullHealth_ is the running total and currentHealth is overwritten from it, so a change to
  // currentHealth alone does not outlast a hit.
  currentHealth = fullHealth_;
  // A hit of 20 on 100 leaves 80 and sends 0.8.
  ShowOnBar(fullHealth_ / FULL_HEALTH);
}

void PlayerHealthManager::TriggerWithHealthPower() {
  fullHealth_ = FULL_HEALTH;
  currentHealth = FULL_HEALTH;
  ShowOnBar(1);
}

void PlayerHealthManager::ShowOnBar(float value) {
  // Health is still counted when no slider is set.
  if (platform::Slider* slider = healthSlider.Get()) slider->SetValue(value);
}

}  // namespace game
