#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

// A 2D affine map: p' = (a·x + b·y + tx, c·x + d·y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  // The larger stretch of the two axes (circles take it as their scale).
  float MaxScale() const;
  bool NearlyEquals(const Affine2& o) const;
};

// Turns collider geometry into Box2D fixtures on a host body, refusing what Box2D
// would assert on (polygons of more than 8 or fewer than 3 distinct points, repeated
// chain vertices, zero-area pieces).
class ShapeFactory {
 public:
  static void CreateFixtures(b2Body& host, const std::vector<ColliderShape>& shapes, const Affine2& toHost,
                             const b2FixtureDef& base, std::vector<b2Fixture*>& out);
  // Moves existing fixtures to a new pose in place, when the geometry maps onto them
  // piece for piece (circles and polygons only); false leaves them untouched, for the
  // caller to rebuild. Their broad-phase boxes are refreshed on the host's transform.
  static bool Repose(b2World& world, const b2Body& host, const std::vector<ColliderShape>& shapes,
                     const Affine2& toHost, const std::vector<b2Fixture*>& fixtures);
  // Drops points closer than Box2D tolerates; loops also compare the last with the first.
  static std::vector<b2Vec2> WeldChain(const std::vector<Vec2>& points, bool loop);

 private:
  // Every Box2D shape the geometry makes on the host, in fixture order.
  static void BuildShapes(const std::vector<ColliderShape>& shapes, const Affine2& toHost,
                          const std::function<void(const b2Shape&)>& made);
};

}  // namespace platform
