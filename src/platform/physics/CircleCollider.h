#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A circle; a non-uniform scale widens it to the larger axis.
class CircleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider>& t);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  std::vector<ColliderShape> LocalShapes() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
