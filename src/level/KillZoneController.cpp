/*
 * Passes the hero's entry into the trigger on to the shared Kill and ignores other objects.
 */
#include "level/KillZoneController.h"

#include "flow/Constants.h"
#include "platform/physics/Collider.h"

namespace game {

void KillZoneController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  Kill("The hero fell out of the level", false);
}

}  // namespace game
