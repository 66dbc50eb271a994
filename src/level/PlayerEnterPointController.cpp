/*
 * Latches a flag when the hero first collides with this point. Nothing here clears it, so it stays
 * true after the contact ends.
 */
#include "level/PlayerEnterPointController.h"

#include "flow/Constants.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace game {

void PlayerEnterPointController::Describe(platform::TypeBuilder<PlayerEnterPointController>& t) {
  t.Field("isCollingWithPlayer", &PlayerEnterPointController::isCollingWithPlayer);
}

void PlayerEnterPointController::OnCollisionEnter(platform::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(Constants::PLAYER_TAG)) isCollingWithPlayer = true;
}

}  // namespace game
