/*
 * Plays the death effects by watching for the moment the hero disappears. Each late update
 * compares whether the hero is shown with what the previous one saw, and a change to hidden in a
 * failed level moves this object to the last recorded position and restarts the effects.
 */
#include "player/HeroDeathEffect.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

void HeroDeathEffect::Describe(platform::TypeBuilder<HeroDeathEffect>& t) {
  t.Field("effects", &HeroDeathEffect::effects);
  t.Private("gameManager", &HeroDeathEffect::gameManager_);
  t.Private("heroWasShown", &HeroDeathEffect::heroWasShown_);
  t.Private("lastHeroPosition", &HeroDeathEffect::lastHeroPosition_);
  t.Private("played", &HeroDeathEffect::played_);
}

void HeroDeathEffect::Start() {
  // Without a tagged manager the Ref stays empty and LateUpdate does nothing.
  if (platform::GameObject* o = scene().FindWithTag(Constants::GAME_MANAGER_TAG)) {
    gameManager_ = o->GetComponent<GameManager>();
  }
}

void HeroDeathEffect::LateUpdate() {
  const GameManager* manager = gameManager_.Get();
  if (!manager) return;
  const platform::GameObject* hero = manager->playerObject();
  const bool shown = hero && hero->activeInHierarchy();
  if (shown) {
    lastHeroPosition_ = hero->transform().position();
  } else if (heroWasShown_ && manager->gameState == GameState::LEVEL_FAILED) {
    Play();
  }
  // Updated whether or not the effects played, so one disappearance plays them at most once.
  heroWasShown_ = shown;
}

void HeroDeathEffect::Play() {
  transform().SetPosition(lastHeroPosition_);
  for (const platform::Ref<platform::GameObject>& ref : effects) {
    platform::GameObject* effect = ref.Get();
    if (!effect) continue;
    // Shown again, so a burst that played before throws a new one.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  ++played_;
}

}  // namespace game
