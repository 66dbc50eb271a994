/*
 * Turns entries and exits of colliders with the player tag into SetInside calls and log lines. The
 * derived class supplies the side's name and stores the flag.
 */
#include "enemies/PlayerDetector.h"

#include "flow/Constants.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace game {

void PlayerDetector::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  scene().log().Write(std::string("Enter here in is player on ") + Side());
  SetInside(true);
}

void PlayerDetector::OnTriggerExit(platform::Collider& other) {
  if (!other.CompareTag(Constants::PLAYER_TAG)) return;
  scene().log().Write(std::string("Exit here in is player on ") + Side());
  SetInside(false);
}

}  // namespace game
