/*
 * Stores ground outlines and turns each into one chain shape, open or closed. Its property list
 * leaves out DescribeCollider, so only the chains, friction and trigger flag are exposed, not
 * offset, density or bounciness.
 */
#include "platform/physics/GroundCollider.h"

namespace platform {

void GroundCollider::Describe(TypeBuilder<GroundCollider>& t) {
  t.Property<std::vector<std::vector<Vec2>>>(
      "chains", [](const GroundCollider& c) { return c.chains(); },
      [](GroundCollider& c, const std::vector<std::vector<Vec2>>& v) { c.SetChains(v); });
  t.Property<float>(
      "friction", [](const GroundCollider& c) { return c.friction(); },
      [](GroundCollider& c, const float& v) { c.SetFriction(v); });
  t.Property<bool>(
      "isTrigger", [](const GroundCollider& c) { return c.isTrigger(); },
      [](GroundCollider& c, const bool& v) { c.SetTrigger(v); });
}

void GroundCollider::SetChains(std::vector<std::vector<Vec2>> chains) {
  chains_ = std::move(chains);
  ShapeChanged();
}

void GroundCollider::SetFriction(float friction) {
  // Works on a copy of the whole material so that the bounciness is kept; SetMaterial then
  // triggers the rebuild.
  PhysicsMaterial m = material();
  m.friction = friction < 0 ? 0 : friction;
  SetMaterial(m);
}

std::vector<ColliderShape> GroundCollider::LocalShapes() const {
  std::vector<ColliderShape> shapes;
  for (const auto& chain : chains_) {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::CHAIN;
    shape.points = chain;
    // The loop flag stands for the closing edge, so the repeated end point is removed: (0,0),
    // (4,0), (4,2), (0,0) becomes a loop of three points. The size test comes first because front
    // and back are undefined on an empty chain.
    if (shape.points.size() >= 2 && shape.points.front() == shape.points.back()) {
      shape.points.pop_back();
      shape.loop = true;
    }
    for (Vec2& p : shape.points) p += offset();
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

}  // namespace platform
