/*
 * Binds each of the player component classes to the string by which content refers to it.
 */
#include "player/PlayerTypes.h"

#include "platform/core/TypeRegistry.h"
#include "player/ArrowController.h"
#include "player/ArrowList.h"
#include "player/BowController.h"
#include "player/CharacterController2D.h"
#include "player/CharacterManager.h"
#include "player/HeroDeathEffect.h"
#include "player/FootstepSounds.h"
#include "player/PlayerHealthManager.h"

namespace game {

// The strings are a contract with content: changing one cuts off content that uses the old name,
// while renaming only the C++ class does not.
void RegisterPlayerTypes(platform::TypeRegistry& registry) {
  registry.Add<CharacterController2D>("CharacterController2D");
  registry.Add<CharacterManager>("CharacterManager");
  registry.Add<PlayerHealthManager>("PlayerHealthManager");
  registry.Add<ArrowController>("ArrowController");
  registry.Add<BowController>("BowController");
  registry.Add<ArrowList>("ArrowList");
  registry.Add<HeroDeathEffect>("HeroDeathEffect");
  registry.Add<FootstepSounds>("FootstepSounds");
}

}  // namespace game
