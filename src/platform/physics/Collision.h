#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Body;
class Collider;
class GameObject;

// What a behaviour learns about a collision with a solid collider. Seen from the
// receiving side: `collider` is the other one, `otherCollider` the receiver's own.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Collider* otherCollider = nullptr;
  // The other side's body; null when it is static.
  Body* body = nullptr;
  // World points of first touch (empty when the collision ends).
  std::vector<Vec2> contacts;
  // Unit normal pointing from the other collider towards the receiver.
  Vec2 normal;
  // The other side's velocity minus the receiver's, at first touch.
  Vec2 relativeVelocity;
};

}  // namespace platform
