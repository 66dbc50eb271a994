/*
 * Moves a platform back and forth between two markers and takes the hero along. Update only
 * decides the direction, by comparing the platform with the marker ahead, and FixedUpdate only
 * moves; canGoForward is the state they share. The collision handlers carry the hero by making it
 * a child of the platform.
 */
#include "level/MovingPlatformController.h"

#include "flow/Constants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/physics/Collision.h"

namespace game {

namespace {

bool IsHero(const platform::Collision& collision) {
  return collision.gameObject && collision.gameObject->CompareTag(Constants::PLAYER_TAG);
}

}  // namespace

void MovingPlatformController::Describe(platform::TypeBuilder<MovingPlatformController>& t) {
  using C = MovingPlatformController;
  t.Field("leftObject", &C::leftObject);
  t.Field("rightObject", &C::rightObject);
  t.Field("canGoForward", &C::canGoForward);
  t.Field("walkSpeed", &C::walkSpeed);
  t.Field("vertical", &C::vertical);
}

void MovingPlatformController::Validate(platform::Validator& validator) const {
  const platform::Transform* left = leftObject.Get();
  const platform::Transform* right = rightObject.Get();
  // Update compares against the marker's current position, so a marker carried along would stay
  // equally far ahead for ever.
  if (left && (left == &transform() || left->IsChildOf(transform()))) {
    validator.Fault(*this, "leftObject", "the marker moves with the platform, so it never turns");
  }
  if (right && (right == &transform() || right->IsChildOf(transform()))) {
    validator.Fault(*this, "rightObject", "the marker moves with the platform, so it never turns");
  }
  // Written as a negated "less than" so that equal positions, and any NaN, are faults as well.
  if (left && right && !(Along(*left) < Along(*right))) {
    validator.Fault(*this, "rightObject",
                    vertical ? "must stand above leftObject" : "must stand to the right of leftObject");
  }
}

void MovingPlatformController::Update() {
  const float at = Along(transform());
  // Only the marker ahead is tested. With the right marker at 8, a platform at 8.02 turns once and
  // then heads left without flipping again while still past 8. An unset marker never turns it.
  if (canGoForward && rightObject && at >= Along(*rightObject)) {
    canGoForward = false;
  } else if (!canGoForward && leftObject && at <= Along(*leftObject)) {
    canGoForward = true;
  }
}

void MovingPlatformController::FixedUpdate() {
  // At walkSpeed 1.5 and a deltaTime of 0.02 the step is 0.03 units, negative on the way back.
  const float step = (canGoForward ? 1.0f : -1.0f) * walkSpeed * time().deltaTime;
  if (vertical) {
    // Along the world's up, whatever way the platform is turned.
    const platform::Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y + step, at.z});
  } else {
    transform().Translate({step, 0, 0});
  }
}

void MovingPlatformController::OnCollisionEnter(platform::Collision& collision) {
  if (IsHero(collision)) collision.gameObject->transform().SetParent(&transform(), true);
}

void MovingPlatformController::OnCollisionExit(platform::Collision& collision) {
  // The hero ends up with no parent, whatever parent it had before the contact.
  if (IsHero(collision)) collision.gameObject->transform().SetParent(nullptr, true);
}

}  // namespace game
