#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class GameManager;

// Marks where the hero fell. The failed level and the hero leave the screen at once, so
// without this the player never sees the death: this object, outside the level, follows
// the hero while it plays and, when the level fails, stays where the hero was and plays
// its effects (a puff and sparks) under the failure panel.
class HeroDeathEffect : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<HeroDeathEffect>& t);

  // Objects (particle bursts) shown afresh, at the hero's last place, on each failure.
  std::vector<platform::Ref<platform::GameObject>> effects;

  void Start() override;
  void LateUpdate() override;

  int playedCount() const { return played_; }

 private:
  void Play();

  platform::Ref<GameManager> gameManager_;
  bool heroWasShown_ = false;
  platform::Vec3 lastHeroPosition_;
  int played_ = 0;
};

}  // namespace game
