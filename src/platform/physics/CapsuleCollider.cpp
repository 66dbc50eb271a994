/*
 * Builds a capsule from a rectangle and two circles, or from a single circle when there is no
 * straight part left. The setters normalise their input, store it and ask for a rebuild;
 * LocalShapes then derives all pieces from size, direction and offset.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

namespace platform {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
  DescribeCollider(t);
  t.Property<Vec2>(
      "size", [](const CapsuleCollider& c) { return c.size(); },
      [](CapsuleCollider& c, const Vec2& v) { c.SetSize(v); });
  t.Property<CapsuleDirection>(
      "direction", [](const CapsuleCollider& c) { return c.direction(); },
      [](CapsuleCollider& c, const CapsuleDirection& v) { c.SetDirection(v); });
}

void CapsuleCollider::SetSize(Vec2 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  // Any value other than HORIZONTAL, such as an out-of-range number cast to the enum, becomes
  // VERTICAL.
  direction_ = direction == CapsuleDirection::HORIZONTAL ? direction : CapsuleDirection::VERTICAL;
  ShapeChanged();
}

std::vector<ColliderShape> CapsuleCollider::LocalShapes() const {
  const bool vertical = direction_ == CapsuleDirection::VERTICAL;
  const float across = vertical ? size_.x : size_.y;
  const float along = vertical ? size_.y : size_.x;
  const float radius = across * 0.5f;
  // Half the length of the straight part. The default size (0.5, 1), vertical, gives radius 0.25
  // and half 0.5 - 0.25 = 0.25, so the circles sit at y = ±0.25 and the tips reach ±0.5.
  const float half = std::fmax(0.0f, along * 0.5f - radius);
  const Vec2 axis = vertical ? Vec2(0, 1) : Vec2(1, 0);
  const Vec2 side = vertical ? Vec2(1, 0) : Vec2(0, 1);
  const Vec2 o = offset();

  std::vector<ColliderShape> shapes;
  ColliderShape end;
  end.kind = ColliderShape::Kind::CIRCLE;
  end.radius = radius;
  if (half <= 0) {
    end.points = {o};
    // Here along is at most across, so the larger of the two sets the circle's diameter.
    end.radius = std::fmax(along, across) * 0.5f;
    shapes.push_back(end);
    return shapes;
  }
  ColliderShape box;
  box.kind = ColliderShape::Kind::POLYGON;
  // The corners run counter-clockwise when vertical but clockwise when horizontal, so whoever
  // takes them must accept either winding.
  box.points = {o - axis * half - side * radius, o - axis * half + side * radius, o + axis * half + side * radius,
                o + axis * half - side * radius};
  shapes.push_back(box);
  end.points = {o + axis * half};
  shapes.push_back(end);
  end.points = {o - axis * half};
  shapes.push_back(end);
  return shapes;
}

}  // namespace platform
