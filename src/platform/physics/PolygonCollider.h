#pragma once

#include <functional>

#include "platform/physics/Collider.h"

namespace platform {

// Any simple polygon (concave ones are split into convex pieces). A polygon collider
// with no points when it wakes takes its object's sprite outline.
class PolygonCollider : public Collider {
 public:
  // Set by the drawing module: the outline of the object's sprite in local units.
  static std::function<std::vector<Vec2>(const GameObject&)> outlineProvider;

  static void Describe(TypeBuilder<PolygonCollider>& t);
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::vector<ColliderShape> LocalShapes() const override;
  void Awake() override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace platform
