#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class BoxCollider;
class SpriteAnimation;
class SpriteRenderer;
}  // namespace platform

namespace game {

class CharacterManager;

// A breakable crate: two hits from the hero's arrows or swinging weapon break it; it
// then plays its break, bursts, lets the hero through, spills its coins and fades away.
class CrateController : public platform::Behaviour {
 public:
  static constexpr float FADE_STEP_SECONDS = 0.2f;
  static constexpr float FADE_STEP = 0.1f;

  static void Describe(platform::TypeBuilder<CrateController>& t);

  platform::Ref<platform::SpriteAnimation> anim;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  platform::Ref<platform::GameObject> coinGenerator;
  platform::Ref<platform::GameObject> explosionParticles;

  float health() const { return fullHealth; }
  float fadeOpacity() const { return opacity; }

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void Validate(platform::Validator& validator) const override;

 private:
  void TakeHit();
  void Break();
  void DisableCrate();

  platform::Ref<platform::BoxCollider> boxCollider;
  float fullHealth = 100;
  float hitReducedHealth = 50;
  float opacity = 1;
  platform::Ref<platform::GameObject> player;
  platform::Ref<CharacterManager> playerManager;
};

}  // namespace game
