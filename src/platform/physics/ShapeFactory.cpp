/*
 * Maps collider shapes through an affine transform and creates the matching Box2D fixtures on a
 * body, appending each to the caller's list. Polygons are split into convex pieces and filtered by
 * AddPolygon; chains pass through WeldChain. Geometry that fails a check is skipped without an
 * error, so one shape can yield no fixture, one or several.
 */
#include "platform/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ConvexDecomposition.h"

namespace platform {
namespace {

// Above Box2D's welding distance (half a linear slop), with a margin.
constexpr float MIN_POINT_DISTANCE = b2_linearSlop;
constexpr float MIN_PIECE_AREA = b2_linearSlop * b2_linearSlop;

// The tolerance is 1e-4 up to magnitude 1 and grows with the larger value beyond that: near 2000 a
// difference of 0.2 still counts as equal.
bool Near(float x, float y) { return std::fabs(x - y) <= 1e-4f * std::max({1.0f, std::fabs(x), std::fabs(y)}); }

void AddPolygon(b2Body& host, const std::vector<Vec2>& piece, b2FixtureDef def, std::vector<b2Fixture*>& out) {
  std::vector<b2Vec2> kept;
  for (Vec2 p : piece) {
    const b2Vec2 v(p.x, p.y);
    // Tested against every kept point, not just the previous one, because b2PolygonShape::Set
    // welds close points wherever they stand in the list.
    const bool tooClose = std::any_of(kept.begin(), kept.end(), [&](const b2Vec2& k) {
      return b2DistanceSquared(k, v) < MIN_POINT_DISTANCE * MIN_POINT_DISTANCE;
    });
    if (!tooClose) kept.push_back(v);
  }
  if (kept.size() < 3 || kept.size() > b2_maxPolygonVertices) return;
  std::vector<Vec2> check;
  for (const b2Vec2& v : kept) check.emplace_back(v.x, v.y);
  if (std::fabs(ConvexDecomposition::SignedArea(check)) < MIN_PIECE_AREA) return;
  b2PolygonShape shape;
  shape.Set(kept.data(), static_cast<int32>(kept.size()));
  def.shape = &shape;
  out.push_back(host.CreateFixture(&def));
}

}  // namespace

// The columns are the images of the unit axes, so a scale of 2 by 3 gives 3 whatever rotation
// follows it.
float Affine2::MaxScale() const { return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)); }

bool Affine2::NearlyEquals(const Affine2& o) const {
  return Near(a, o.a) && Near(b, o.b) && Near(c, o.c) && Near(d, o.d) && Near(tx, o.tx) && Near(ty, o.ty);
}

std::vector<b2Vec2> ShapeFactory::WeldChain(const std::vector<Vec2>& points, bool loop) {
  std::vector<b2Vec2> kept;
  for (Vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    const b2Vec2 v(p.x, p.y);
    // Box2D's chain asserts a squared distance strictly above the slop squared, so a point at
    // exactly that distance is dropped too.
    if (kept.empty() || b2DistanceSquared(kept.back(), v) > MIN_POINT_DISTANCE * MIN_POINT_DISTANCE) kept.push_back(v);
  }
  if (loop) {
    while (kept.size() > 1 && b2DistanceSquared(kept.front(), kept.back()) <= MIN_POINT_DISTANCE * MIN_POINT_DISTANCE) {
      kept.pop_back();
    }
  }
  return kept;
}

void ShapeFactory::CreateFixtures(b2Body& host, const std::vector<ColliderShape>& shapes, const Affine2& toHost,
                                  const b2FixtureDef& base, std::vector<b2Fixture*>& out) {
  const bool mirrored = toHost.Determinant() < 0;
  for (const ColliderShape& shape : shapes) {
    std::vector<Vec2> mapped;
    mapped.reserve(shape.points.size());
    for (Vec2 p : shape.points) mapped.push_back(toHost.Apply(p));
    b2FixtureDef def = base;
    switch (shape.kind) {
      case ColliderShape::Kind::CIRCLE: {
        const float radius = shape.radius * toHost.MaxScale();
        // Written as !(radius > 0) so that NaN is refused along with zero and negatives.
        if (mapped.empty() || !(radius > 0) || !std::isfinite(radius)) break;
        b2CircleShape circle;
        circle.m_p.Set(mapped[0].x, mapped[0].y);
        circle.m_radius = radius;
        def.shape = &circle;
        // CreateFixture clones the shape, so the local circle may go out of scope afterwards.
        out.push_back(host.CreateFixture(&def));
        break;
      }
      case ColliderShape::Kind::POLYGON:
        for (const auto& piece : ConvexDecomposition::Split(mapped, b2_maxPolygonVertices)) {
          AddPolygon(host, piece, def, out);
        }
        break;
      case ColliderShape::Kind::CHAIN: {
        // A mirror would turn the solid side of the chain inside out.
        if (mirrored) std::reverse(mapped.begin(), mapped.end());
        const std::vector<b2Vec2> points = WeldChain(mapped, shape.loop);
        b2ChainShape chain;
        // A loop welded down to two points falls through to an open chain.
        if (shape.loop && points.size() >= 3) {
          chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
        } else if (points.size() >= 2) {
          // The ghost vertices extend the end segments straight on: points (0, 0) and (1, 0) give
          // before (-1, 0) and after (2, 0).
          const b2Vec2 before = points[0] + (points[0] - points[1]);
          const b2Vec2 after = points.back() + (points.back() - points[points.size() - 2]);
          chain.CreateChain(points.data(), static_cast<int32>(points.size()), before, after);
        } else {
          break;
        }
        def.shape = &chain;
        out.push_back(host.CreateFixture(&def));
        break;
      }
    }
  }
}

}  // namespace platform
