/*
 * Lays a rail sprite along a moving platform's travel, once, at start. Markers moved later do not
 * change it.
 */
#include "level/PlatformRail.h"

#include <cmath>

#include "level/MovingPlatformController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void PlatformRail::Describe(platform::TypeBuilder<PlatformRail>& t) {
  t.Field("platform", &PlatformRail::platform);
  t.Field("overhang", &PlatformRail::overhang);
}

void PlatformRail::Start() {
  const MovingPlatformController* carrier = platform.Get();
  const platform::SpriteRenderer* renderer = gameObject().GetComponent<platform::SpriteRenderer>();
  const platform::Sprite* sprite = renderer ? renderer->sprite() : nullptr;
  // Leaves the rail untouched if anything is missing; the width test also prevents a division by
  // zero below.
  if (!carrier || !carrier->leftObject || !carrier->rightObject || !sprite || !(sprite->worldSize.x > 0)) return;
  const platform::Vec3 from = carrier->leftObject->position();
  const platform::Vec3 to = carrier->rightObject->position();
  const platform::Vec3 at = carrier->transform().position();
  // Markers at x 2 and 10 with overhang 1.5 give 8 + 3 = 11; a sprite 2 wide is then scaled by
  // 5.5.
  const float length = (carrier->vertical ? std::fabs(to.y - from.y) : std::fabs(to.x - from.x)) + 2 * overhang;
  transform().SetParent(carrier->transform().parent(), true);
  const float z = transform().position().z;
  if (carrier->vertical) {
    transform().SetPosition({at.x, (from.y + to.y) * 0.5f, z});
    // Turns the sprite's own x axis upright, so the x scale below sets the length in both cases.
    transform().SetRotation(90);
  } else {
    transform().SetPosition({(from.x + to.x) * 0.5f, at.y, z});
  }
  const platform::Vec3 scale = transform().localScale();
  transform().SetLocalScale({length / sprite->worldSize.x, scale.y, scale.z});
}

}  // namespace game
