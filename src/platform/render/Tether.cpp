/*
 * Stretches an object's sprite vertically so that its far end stays at one world height. Start
 * picks that height once by casting rays from the object, and LateUpdate rescales the sprite from
 * the distance that remains, without looking for the surface again.
 */
#include "platform/render/Tether.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {

constexpr int MAX_PASSES = 8;
// How far past a moving thing the next look starts.
constexpr float PASS_STEP = 0.02f;

}  // namespace

void Tether::Describe(TypeBuilder<Tether>& t) {
  t.Field("direction", &Tether::direction);
  t.Field("reach", &Tether::reach);
  t.Field("layers", &Tether::layers);
  t.Private("anchorY", &Tether::anchorY_);
  t.Private("anchored", &Tether::anchored_);
}

void Tether::Start() {
  const Vec2 from = transform().position().xy();
  const float sign = direction < 0 ? -1.0f : 1.0f;
  const float far = std::max(0.0f, reach);
  // Stands as the anchor when no pass meets a static surface.
  anchorY_ = from.y + sign * far;
  // Only what stays put holds a tether: past moving platforms, crates and figures.
  Vec2 at = from;
  for (int tries = 0; tries < MAX_PASSES; ++tries) {
    // Reach is counted from the object, not from each pass: with reach 12 and a crate met 3 units
    // up, the second ray starts at 3.02 and has 8.98 left.
    const float left = far - std::fabs(at.y - from.y);
    const auto hit = Physics::Raycast(scene(), at, {0, sign}, left, static_cast<uint32_t>(layers), true);
    if (!hit) break;
    const Body* body = hit->collider->attachedBody();
    if (!body || body->bodyType() == BodyType::STATIC) {
      anchorY_ = hit->point.y;
      break;
    }
    at = {from.x, hit->point.y + sign * PASS_STEP};
  }
  anchored_ = true;
  Stretch();
}

void Tether::LateUpdate() { Stretch(); }

void Tether::Stretch() {
  const SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
  const Sprite* sprite = renderer ? renderer->sprite() : nullptr;
  // Until Start has run, anchorY_ is no measured height; a sprite without height would divide by
  // zero.
  if (!anchored_ || !sprite || !(sprite->worldSize.y > 0)) return;
  const float length = std::fabs(anchorY_ - transform().position().y);
  const Vec3 scale = transform().localScale();
  transform().SetLocalScale({scale.x, std::max(0.001f, length / sprite->worldSize.y), scale.z});
}

}  // namespace platform
