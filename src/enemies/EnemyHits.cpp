/*
 * Decides which contacts count as a melee blow or an arrow hit on an enemy, plays the hit sounds
 * and reads out the health. IsBlow counts a weapon collider once per contact by remembering it in
 * inside_, and Exited forgets those that no longer touch the body. None of these methods changes
 * the health.
 */
#include "enemies/EnemyHits.h"

#include <algorithm>

#include "enemies/EnemyHealthManager.h"
#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/FloatText.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "player/CharacterManager.h"

namespace game {

void EnemyHits::Sound(const platform::Scene& scene, const char* impact, platform::Vec2 at, bool dead) {
  platform::Audio::Play(scene, impact, at);
  platform::Audio::Play(scene, dead ? SoundNames::ENEMY_DEATH : SoundNames::ENEMY_HURT, at);
}

bool EnemyHits::IsBlow(const platform::Collider& other, const platform::Collider* body, const CharacterManager* hero) {
  if (!other.CompareTag(Constants::PLAYER_WEAPON_TAG) || !body || !hero || !hero->isAttackPressed) return false;
  // Old entries go first, so a blade that left and came back counts as a new blow.
  Exited(body);
  if (!other.IsTouching(*body)) return false;
  if (std::any_of(inside_.begin(), inside_.end(), [&](const auto& seen) { return seen.Get() == &other; })) {
    return false;
  }
  inside_.emplace_back(&other);
  return true;
}

void EnemyHits::Exited(const platform::Collider* body) {
  // Entries that read null are dropped too, and a null body empties the list.
  std::erase_if(inside_, [&](const platform::Ref<const platform::Collider>& seen) {
    const platform::Collider* blade = seen.Get();
    return !blade || !body || !blade->IsTouching(*body);
  });
}

bool EnemyHits::IsArrow(const platform::Collider& other) {
  // An arrow taken through another collider in this same step is already on its way out.
  return other.CompareTag(Constants::ARROW_TAG) && !other.gameObject().destroyRequested();
}

float EnemyHits::ReportHealth(platform::Scene& scene, const EnemyHealthManager* health) {
  const float left = health ? health->getCurrentHealth() : 0;
  scene.log().Write("Current health: " + platform::FloatText(left));
  return left;
}

}  // namespace game
