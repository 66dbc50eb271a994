/*
 * Throws the coin with a random velocity on Start, then after SOLID_SECONDS freezes its body and
 * makes its circle a trigger. A kinematic coin skips the throw but goes through the same change.
 */
#include "level/CoinController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/CircleCollider.h"

namespace game {

void CoinController::Describe(platform::TypeBuilder<CoinController>& t) {
  t.Private("body", &CoinController::body);
  t.Private("isKinematic", &CoinController::isKinematic);
}

void CoinController::Start() {
  platform::Body* own = gameObject().GetComponent<platform::Body>();
  body = platform::Ref<platform::Body>(own);
  isKinematic = own && own->isKinematic();
  if (own && !isKinematic) {
    // Up first, then sideways: the order of the draws is part of a replay.
    const int32_t vy = scene().random().Range(MIN_UP_SPEED, MAX_UP_SPEED);
    const int32_t vx = scene().random().Range(MIN_SIDE_SPEED, MAX_SIDE_SPEED);
    // Whole numbers are drawn, so the upward speed is 6 to 15 and the sideways speed -14 to 13.
    own->SetVelocity({static_cast<float>(vx), static_cast<float>(vy)});
  }
  StartRoutine(SOLID_SECONDS, [this] { AddTriggerCollider(); });
}

void CoinController::AddTriggerCollider() {
  if (platform::Body* own = body.Get()) {
    // A trigger circle no longer rests on the ground, so without the freeze the coin would fall
    // through it.
    own->SetConstraints(platform::Body::FREEZE_ALL);
    own->SetVelocity({0, 0});
  }
  if (auto* circle = gameObject().GetComponent<platform::CircleCollider>()) circle->SetTrigger(true);
}

}  // namespace game
