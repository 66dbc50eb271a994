/*
 * Declares a collider whose geometry is a box around its offset, 1 by 1 until a size is set.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& t);
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  std::vector<ColliderShape> LocalShapes() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace platform
