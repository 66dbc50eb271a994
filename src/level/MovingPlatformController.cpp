/*
 * Moves a platform along x between two markers and carries the hero with it. Update only chooses
 * the direction, in canGoForward, and FixedUpdate does the moving, so the platform can pass a
 * marker slightly before it turns. The collision callbacks attach the hero to the platform's
 * transform and release it again.
 */
#include "level/MovingPlatformController.h"

#include "flow/Constants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/physics/Collision.h"

namespace game {

namespace {

// The collision's object can be null, so it is tested before its tag is read.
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
}

void MovingPlatformController::Validate(platform::Validator& validator) const {
  const platform::Transform* left = leftObject.Get();
  const platform::Transform* right = rightObject.Get();
  if (left && (left == &transform() || left->IsChildOf(transform()))) {
    validator.Fault(*this, "leftObject", "the marker moves with the platform, so it never turns");
  }
  if (right && (right == &transform() || right->IsChildOf(transform()))) {
    validator.Fault(*this, "rightObject", "the marker moves with the platform, so it never turns");
  }
  // Equal x values fail as well: with no distance between the markers the platform would keep
  // turning on the spot.
  if (left && right && !(left->position().x < right->position().x)) {
    validator.Fault(*this, "rightObject", "must stand to the right of leftObject");
  }
}

// Each marker counts only while the platform heads towards it. With the right marker at 5 and x at
// 5.02, the direction flips once; the next frame may still be past 5, but the flag is now false,
// so the platform keeps going left.
void MovingPlatformController::Update() {
  const float x = transform().position().x;
  if (canGoForward && rightObject && x >= rightObject->position().x) {
    canGoForward = false;
  } else if (!canGoForward && leftObject && x <= leftObject->position().x) {
    canGoForward = true;
  }
}

void MovingPlatformController::FixedUpdate() {
  const float step = walkSpeed * time().deltaTime;
  transform().Translate({canGoForward ? step : -step, 0, 0});
}

void MovingPlatformController::OnCollisionEnter(platform::Collision& collision) {
  if (IsHero(collision)) collision.gameObject->transform().SetParent(&transform(), true);
}

// Leaves the hero with no parent at all, whatever it had before landing.
void MovingPlatformController::OnCollisionExit(platform::Collision& collision) {
  if (IsHero(collision)) collision.gameObject->transform().SetParent(nullptr, true);
}

}  // namespace game
