/*
 * Maps collider geometry into a host body's space and turns it into Box2D shapes. BuildShapes does
 * the mapping and filtering and hands each finished shape to a callback: CreateFixtures makes a
 * fixture of it, while Repose collects the shapes and copies them into fixtures that already
 * exist. Repose pairs shapes with fixtures by position, so it relies on getting the fixtures in
 * the order CreateFixtures appended them.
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

// The tolerance is absolute up to magnitude 1 and relative above it: 1000 and 1000.05 are near, 1
// and 1.05 are not. NaN is near nothing.
bool Near(float x, float y) { return std::fabs(x - y) <= 1e-4f * std::max({1.0f, std::fabs(x), std::fabs(y)}); }

// A piece that fails a check is dropped silently: `made` is not called, so one collider may yield
// fewer fixtures than it has pieces.
void AddPolygon(std::vector<Vec2> piece, const std::function<void(const b2Shape&)>& made) {
  // Weld in place: a point too close to one kept before it is dropped.
  size_t kept = 0;
  for (const Vec2 p : piece) {
    const b2Vec2 v(p.x, p.y);
    // Checked against all kept points, not just the previous one, because points far apart in
    // order can still be close in space.
    const bool tooClose = std::any_of(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(kept), [&](Vec2 k) {
      return b2DistanceSquared(b2Vec2(k.x, k.y), v) < MIN_POINT_DISTANCE * MIN_POINT_DISTANCE;
    });
    // `kept` never runs ahead of the point being read, so writing here cannot overwrite one still
    // to come.
    if (!tooClose) piece[kept++] = p;
  }
  piece.resize(kept);
  if (kept < 3 || kept > b2_maxPolygonVertices) return;
  // Thin slivers can have three distinct points and still almost no area, so the point count alone
  // is not enough.
  if (std::fabs(ConvexDecomposition::SignedArea(piece)) < MIN_PIECE_AREA) return;
  b2Vec2 points[b2_maxPolygonVertices];
  for (size_t i = 0; i < kept; ++i) points[i].Set(piece[i].x, piece[i].y);
  b2PolygonShape shape;
  shape.Set(points, static_cast<int32>(kept));
  made(shape);
}

// Box2D keeps a fixture's broad-phase update to itself; a derived class may name it.
struct FixtureAccess : b2Fixture {
  // Synchronize is declared in b2Fixture, so this pointer works on any plain b2Fixture without a
  // cast to FixtureAccess.
  static constexpr auto SYNCHRONIZE = &FixtureAccess::Synchronize;
};

}  // namespace

// The lengths of the mapped x and y unit vectors, so rotation does not affect them. Scales of 2
// and 3 give 3.
float Affine2::MaxScale() const { return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)); }

bool Affine2::NearlyEquals(const Affine2& o) const {
  return Near(a, o.a) && Near(b, o.b) && Near(c, o.c) && Near(d, o.d) && Near(tx, o.tx) && Near(ty, o.ty);
}

// Compares with the last kept point only, so a chain may pass the same place again later on.
std::vector<b2Vec2> ShapeFactory::WeldChain(const std::vector<Vec2>& points, bool loop) {
  std::vector<b2Vec2> kept;
  for (Vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    const b2Vec2 v(p.x, p.y);
    if (kept.empty() || b2DistanceSquared(kept.back(), v) > MIN_POINT_DISTANCE * MIN_POINT_DISTANCE) kept.push_back(v);
  }
  // CreateLoop adds the closing edge itself, so a repeated first point has to go: a square given
  // as 5 points keeps 4. In an open chain it stays.
  if (loop) {
    while (kept.size() > 1 && b2DistanceSquared(kept.front(), kept.back()) <= MIN_POINT_DISTANCE * MIN_POINT_DISTANCE) {
      kept.pop_back();
    }
  }
  return kept;
}

void ShapeFactory::CreateFixtures(b2Body& host, const std::vector<ColliderShape>& shapes, const Affine2& toHost,
                                  const b2FixtureDef& base, std::vector<b2Fixture*>& out) {
  BuildShapes(shapes, toHost, [&](const b2Shape& shape) {
    // CreateFixture clones the shape, so pointing the definition at one that lives only for this
    // callback is enough. New fixtures are appended to whatever `out` holds.
    b2FixtureDef def = base;
    def.shape = &shape;
    out.push_back(host.CreateFixture(&def));
  });
}

bool ShapeFactory::Repose(b2World& world, const b2Body& host, const std::vector<ColliderShape>& shapes,
                          const Affine2& toHost, const std::vector<b2Fixture*>& fixtures) {
  // Every physics step reposes each swung hit box: the lists keep their room between calls.
  thread_local std::vector<b2PolygonShape> polygons;
  thread_local std::vector<b2CircleShape> circles;
  thread_local std::vector<b2Shape::Type> kinds;
  polygons.clear();
  circles.clear();
  kinds.clear();
  BuildShapes(shapes, toHost, [&](const b2Shape& shape) {
    // Chains are recorded here too, though not stored, so that the check below sees them and
    // refuses.
    kinds.push_back(shape.GetType());
    if (shape.GetType() == b2Shape::e_polygon) polygons.push_back(static_cast<const b2PolygonShape&>(shape));
    if (shape.GetType() == b2Shape::e_circle) circles.push_back(static_cast<const b2CircleShape&>(shape));
  });
  // All the checks come before the first write, so a refusal cannot leave some fixtures moved and
  // others not.
  if (kinds.size() != fixtures.size()) return false;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if ((kinds[i] != b2Shape::e_polygon && kinds[i] != b2Shape::e_circle) || fixtures[i]->GetType() != kinds[i]) {
      return false;
    }
  }
  // Each cursor walks its own list. For polygon, circle, polygon the fixtures take polygon 0,
  // circle 0 and polygon 1.
  size_t polygon = 0;
  size_t circle = 0;
  // The world's broad phase is only reachable through its const accessor.
  auto& broadPhase = const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
  // Assigning into the existing shape keeps the fixture itself alive. Passing the host transform
  // as both start and end makes the broad-phase box cover the present pose alone, with no sweep.
  for (b2Fixture* fixture : fixtures) {
    if (fixture->GetType() == b2Shape::e_polygon) {
      *static_cast<b2PolygonShape*>(fixture->GetShape()) = polygons[polygon++];
    } else {
      *static_cast<b2CircleShape*>(fixture->GetShape()) = circles[circle++];
    }
    (fixture->*FixtureAccess::SYNCHRONIZE)(&broadPhase, host.GetTransform(), host.GetTransform());
  }
  return true;
}

void ShapeFactory::BuildShapes(const std::vector<ColliderShape>& shapes, const Affine2& toHost,
                               const std::function<void(const b2Shape&)>& made) {
  const bool mirrored = toHost.Determinant() < 0;
  thread_local std::vector<Vec2> mapped;
  for (const ColliderShape& shape : shapes) {
    mapped.clear();
    for (Vec2 p : shape.points) mapped.push_back(toHost.Apply(p));
    switch (shape.kind) {
      case ColliderShape::Kind::CIRCLE: {
        // A circle stays a circle under uneven scaling: radius 1 scaled by 2 and 3 becomes 3.
        const float radius = shape.radius * toHost.MaxScale();
        // Written as a negation so that a NaN radius is refused along with zero and negative ones.
        if (mapped.empty() || !(radius > 0) || !std::isfinite(radius)) break;
        b2CircleShape circle;
        circle.m_p.Set(mapped[0].x, mapped[0].y);
        circle.m_radius = radius;
        made(circle);
        break;
      }
      case ColliderShape::Kind::POLYGON:
        // Needs no care for mirroring, since Split sets the winding itself.
        for (auto& piece : ConvexDecomposition::Split(mapped, b2_maxPolygonVertices))
          AddPolygon(std::move(piece), made);
        break;
      case ColliderShape::Kind::CHAIN: {
        // A mirror would turn the solid side of the chain inside out.
        if (mirrored) std::reverse(mapped.begin(), mapped.end());
        const std::vector<b2Vec2> points = WeldChain(mapped, shape.loop);
        b2ChainShape chain;
        // A loop with just 2 points left after welding becomes an open chain through the next
        // branch.
        if (shape.loop && points.size() >= 3) {
          chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
        } else if (points.size() >= 2) {
          // The ghost points continue the end segments straight on, so the ends collide as if the
          // ground went on level with them. For (0,0), (1,0) they are (-1,0) and (2,0).
          const b2Vec2 before = points[0] + (points[0] - points[1]);
          const b2Vec2 after = points.back() + (points.back() - points[points.size() - 2]);
          chain.CreateChain(points.data(), static_cast<int32>(points.size()), before, after);
        } else {
          break;
        }
        made(chain);
        break;
      }
    }
  }
}

}  // namespace platform
