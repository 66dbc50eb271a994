/*
 * Kills the hero through the inherited Kill as soon as its collider enters the trigger, ignoring
 * other tags.
 */
#include "level/ObstacleController.h"

#include "flow/Constants.h"
#include "platform/physics/Collider.h"

namespace game {

void ObstacleController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  Kill("Enter here in collision with player", true);
}

}  // namespace game
