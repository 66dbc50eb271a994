/*
 * Turns a hit on a lever into a door that climbs in timed steps. Start looks up the hero's
 * CharacterManager and records the door's height, OnTriggerStay decides which contacts count, and
 * Pull plays the effects and schedules the first step. OpenDoor then reschedules itself while the
 * door's marker is below the top marker. The height carries over from step to step in yPosition,
 * which is not read back from the door.
 */
#include "level/LeverController.h"

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteAnimation.h"
#include "player/CharacterManager.h"

namespace game {

void LeverController::Describe(platform::TypeBuilder<LeverController>& t) {
  using C = LeverController;
  t.Field("assosicatedDoor", &C::assosicatedDoor);
  t.Field("animator", &C::animator);
  t.Field("yDoorPosition", &C::yDoorPosition);
  t.Field("topYPosition", &C::topYPosition);
  t.Private("player", &C::player);
  t.Private("playerManager", &C::playerManager);
  t.Private("yPosition", &C::yPosition);
  t.Private("isOpened", &C::isOpened);
}

// Missing references are skipped here; these checks only cover a set door whose markers would keep
// the climb from ending.
void LeverController::Validate(platform::Validator& validator) const {
  const platform::GameObject* door = assosicatedDoor.Get();
  const platform::Transform* marker = yDoorPosition.Get();
  // The raise only ends once the marker rises with the door.
  if (door && marker && marker != &door->transform() && !marker->IsChildOf(door->transform())) {
    validator.Fault(*this, "yDoorPosition", "must be the door or an object on it, or the door never stops rising");
  }
  const platform::Transform* top = topYPosition.Get();
  if (door && top && (top == &door->transform() || top->IsChildOf(door->transform()))) {
    validator.Fault(*this, "topYPosition", "must stay put while the door rises, or the door never stops rising");
  }
}

// Without a player, playerManager stays empty and sword blows are ignored, while arrows still
// work.
void LeverController::Start() {
  player = platform::Ref<platform::GameObject>(scene().FindWithTag(Constants::PLAYER_TAG));
  playerManager = platform::Ref<CharacterManager>(player ? player->GetComponent<CharacterManager>() : nullptr);
  if (assosicatedDoor) yPosition = assosicatedDoor->transform().position().y;
}

void LeverController::OnTriggerStay(platform::Collider& other) {
  const bool attacking = playerManager && playerManager->isAttackPressed;
  scene().log().Write("Collision tag: " + other.tag() + " Is attack pressed: " + (attacking ? "True" : "False"));
  // The callback repeats for as long as the overlap lasts, so isOpened limits the sword to one
  // pull; otherwise a held attack would start a new routine on each call.
  if (other.CompareTag(Constants::PLAYER_WEAPON_TAG) && attacking && !isOpened) {
    Pull();
    isOpened = true;
  }
  if (other.CompareTag(Constants::ARROW_TAG)) {
    scene().Destroy(other.gameObject());
    Pull();
  }
}

void LeverController::Pull() {
  if (animator) animator->SetEnabled(true);
  platform::Audio::Play(scene(), SoundNames::LEVER, transform().position().xy());
  if (const platform::GameObject* door = assosicatedDoor.Get()) {
    platform::Audio::Play(scene(), SoundNames::DOOR_RISE, door->transform().position().xy());
  }
  StartOpenDoor();
}

// Moves first and compares afterwards, so a pull lifts the door at least one step and may
// overshoot by less than a step. With door and marker at 1.0 and the top at 1.5, it goes to 1.2,
// 1.4 and 1.6, 0.6 seconds apart, then stops.
void LeverController::OpenDoor() {
  yPosition += RAISE_STEP;
  if (platform::GameObject* door = assosicatedDoor.Get()) {
    platform::Transform& t = door->transform();
    const platform::Vec3 at = t.position();
    t.SetPosition({at.x, yPosition, at.z});
  }
  if (yDoorPosition && topYPosition && yDoorPosition->position().y < topYPosition->position().y) StartOpenDoor();
}

}  // namespace game
