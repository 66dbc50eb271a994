/*
 * Kills the hero through the inherited Kill on solid contact; collisions without an object or with
 * another tag are ignored.
 */
#include "level/SpikesController.h"

#include "flow/Constants.h"
#include "platform/physics/Collision.h"

namespace game {

void SpikesController::OnCollisionEnter(platform::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Constants::PLAYER_TAG)) return;
  Kill("Enter here in level failed by spikes", false);
}

}  // namespace game
