/*
 * Holds a polygon's points and hands them out as one local shape. SetPoints, which the "points"
 * property also uses, reports the change through ShapeChanged.
 */
#include "platform/physics/PolygonCollider.h"

namespace platform {

std::function<std::vector<Vec2>(const GameObject&)> PolygonCollider::outlineProvider;

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& t) {
  DescribeCollider(t);
  t.Property<std::vector<Vec2>>(
      "points", [](const PolygonCollider& c) { return c.points(); },
      [](PolygonCollider& c, const std::vector<Vec2>& v) { c.SetPoints(v); });
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::Awake() {
  // Assigns points_ directly, without ShapeChanged; with no provider set the points stay empty.
  if (points_.empty() && outlineProvider) points_ = outlineProvider(gameObject());
}

std::vector<ColliderShape> PolygonCollider::LocalShapes() const {
  // Fewer than 3 points enclose no area, so there is no shape.
  if (points_.size() < 3) return {};
  ColliderShape polygon;
  polygon.kind = ColliderShape::Kind::POLYGON;
  polygon.points.reserve(points_.size());
  for (Vec2 p : points_) polygon.points.push_back(p + offset());
  return {polygon};
}

}  // namespace platform
