/*
 * Stretches the object's sprite over its parent's box collider, once at start; later changes to
 * the box are not followed.
 */
#include "platform/render/BoxFill.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void BoxFill::Describe(TypeBuilder<BoxFill>& t) { t.Field("extendUp", &BoxFill::extendUp); }

void BoxFill::Start() {
  const Transform* parent = transform().parent();
  const BoxCollider* box = parent ? parent->gameObject().GetComponent<BoxCollider>() : nullptr;
  const SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
  const Sprite* sprite = renderer ? renderer->sprite() : nullptr;
  // The sizes are divisors below, so zero, negative or NaN ones leave the transform as it was.
  if (!box || !sprite || !(sprite->worldSize.x > 0) || !(sprite->worldSize.y > 0)) return;
  const Vec2 size{box->size().x, box->size().y + extendUp};
  const Vec2 bottomLeft = box->offset() - box->size() * 0.5f;
  // The object's origin sits at the sprite's pivot. A 2 x 1 box centred on its object with
  // extendUp 1 and a middle pivot puts it at (0, 0.5), so the extra height goes upwards.
  const Vec2 pivot{bottomLeft.x + sprite->pivot.x * size.x, bottomLeft.y + sprite->pivot.y * size.y};
  const Vec3 at = transform().localPosition();
  transform().SetLocalPosition({pivot.x, pivot.y, at.z});
  transform().SetLocalScale({size.x / sprite->worldSize.x, size.y / sprite->worldSize.y, 1});
}

}  // namespace platform
