/*
 * Turns a width and height into one four-cornered polygon centred on the collider's offset, and
 * rebuilds the live shape when the size changes.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace platform {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  DescribeCollider(t);
  t.Property<Vec2>(
      "size", [](const BoxCollider& c) { return c.size(); }, [](BoxCollider& c, const Vec2& v) { c.SetSize(v); });
}

void BoxCollider::SetSize(Vec2 size) {
  // Negative sizes are mirrored, so (-2, 3) becomes (2, 3) and the corners below keep their
  // counter-clockwise order.
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

std::vector<ColliderShape> BoxCollider::LocalShapes() const {
  const Vec2 h = size_ * 0.5f;
  const Vec2 o = offset();
  ColliderShape box;
  box.kind = ColliderShape::Kind::POLYGON;
  box.points = {o + Vec2(-h.x, -h.y), o + Vec2(h.x, -h.y), o + Vec2(h.x, h.y), o + Vec2(-h.x, h.y)};
  return {box};
}

}  // namespace platform
