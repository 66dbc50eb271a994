#pragma once

#include "platform/core/EnumMembers.h"
#include "platform/physics/Collider.h"

namespace platform {

enum class CapsuleDirection { VERTICAL = 0, HORIZONTAL = 1 };

template <>
struct EnumMembers<CapsuleDirection> {
  static constexpr CapsuleDirection VALUES[] = {CapsuleDirection::VERTICAL, CapsuleDirection::HORIZONTAL};
};

// A box with a half circle at each end, fitting the size; the ends are along the
// direction. When the size is shorter along the direction than across, it is a circle.
class CapsuleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& t);
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);
  std::vector<ColliderShape> LocalShapes() const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::VERTICAL;
};

}  // namespace platform
