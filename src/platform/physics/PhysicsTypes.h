#pragma once

namespace platform {

class TypeRegistry;

// Body, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, GroundCollider.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace platform
