/*
 * Adds the physics component types to a TypeRegistry, each under a fixed string. Nothing ties a
 * string to its C++ class name, so renaming a class leaves its registered name as it was.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/PolygonCollider.h"

namespace platform {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Add<Body>("Body");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<CapsuleCollider>("CapsuleCollider");
  registry.Add<PolygonCollider>("PolygonCollider");
  registry.Add<GroundCollider>("GroundCollider");
}

}  // namespace platform
