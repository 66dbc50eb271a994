/*
 * Describes a circle by its radius and the inherited offset, as a single piece whose only point is
 * the centre.
 */
#include "platform/physics/CircleCollider.h"

#include <cmath>

namespace platform {

void CircleCollider::Describe(TypeBuilder<CircleCollider>& t) {
  DescribeCollider(t);
  t.Property<float>(
      "radius", [](const CircleCollider& c) { return c.radius(); },
      [](CircleCollider& c, const float& v) { c.SetRadius(v); });
}

void CircleCollider::SetRadius(float radius) {
  // A negative radius is stored as its absolute value, so -2 gives 2.
  radius_ = std::fabs(radius);
  ShapeChanged();
}

std::vector<ColliderShape> CircleCollider::LocalShapes() const {
  ColliderShape circle;
  circle.kind = ColliderShape::Kind::CIRCLE;
  circle.points = {offset()};
  circle.radius = radius_;
  return {circle};
}

}  // namespace platform
