#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// Level ground as Box2D chains on a static body of its own, so bodies slide over tile
// seams. A chain whose last point equals its first is a closed loop. Chains are
// one-sided: solid lies on the left of the direction of travel (loops around solid
// ground run counter-clockwise, around holes clockwise), as TileOutline makes them.
class GroundCollider : public Collider {
 public:
  static void Describe(TypeBuilder<GroundCollider>& t);
  const std::vector<std::vector<Vec2>>& chains() const { return chains_; }
  void SetChains(std::vector<std::vector<Vec2>> chains);
  float friction() const { return material().friction; }
  void SetFriction(float friction);
  std::vector<ColliderShape> LocalShapes() const override;

 protected:
  bool OwnsStaticBody() const override { return true; }

 private:
  std::vector<std::vector<Vec2>> chains_;
};

}  // namespace platform
