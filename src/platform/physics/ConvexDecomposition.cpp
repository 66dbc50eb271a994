/*
 * Cuts a polygon into counter-clockwise convex pieces of limited size. Split first cleans the
 * points and fixes the winding, because the ear, merge and convexity tests all read a positive
 * Cross as a left turn. A convex outline goes straight to fans; any other is ear-clipped into
 * triangles, which are then joined greedily while they stay convex and small enough. When clipping
 * gets stuck, its triangles are thrown away and the convex hull is fanned instead.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float WELD_DISTANCE = 1e-4f;

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b. (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Collinearity judged relative to the edge lengths, so big and small polygons behave alike.
bool Collinear(Vec2 a, Vec2 b, Vec2 c) {
  // The cross product is this scale times the sine of the turn at b, so the test bounds the sine
  // by 1e-5. A spike that doubles straight back also counts as collinear.
  const float scale = (b - a).Length() * (c - b).Length();
  return std::fabs(Cross(a, b, c)) <= 1e-5f * scale;
}

// May return fewer than 3 points, so callers check the size before using the result as a polygon.
std::vector<Vec2> Clean(const std::vector<Vec2>& input) {
  std::vector<Vec2> points;
  points.reserve(input.size());
  for (Vec2 p : input) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (points.empty() || (p - points.back()).Length() > WELD_DISTANCE) points.push_back(p);
  }
  while (points.size() > 1 && (points.front() - points.back()).Length() <= WELD_DISTANCE) points.pop_back();
  // Removing a point gives its neighbours new edges, and the index then steps past the point that
  // moved into the gap. Passes therefore repeat until one removes nothing.
  bool removed = true;
  while (removed && points.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      const size_t n = points.size();
      if (Collinear(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
    }
  }
  return points;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping; false when no ear is left (the polygon crosses itself).
bool Triangulate(std::vector<Vec2> points, std::vector<std::vector<Vec2>>& triangles) {
  // Each clip takes one vertex away, so a simple polygon of n points ends as n - 2 triangles. On
  // failure the ears found so far stay in the output, and the caller must discard them.
  while (points.size() > 3) {
    const size_t n = points.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = points[(i + n - 1) % n];
      const Vec2 b = points[i];
      const Vec2 c = points[(i + 1) % n];
      // In a counter-clockwise polygon a right turn or a straight corner cannot be an ear.
      if (Cross(a, b, c) <= 0) continue;
      bool blocked = false;
      for (size_t j = 0; j < n && !blocked; ++j) {
        const Vec2 p = points[j];
        // Compared by position rather than index, so another vertex lying exactly on a corner does
        // not block the ear.
        if (p == a || p == b || p == c) continue;
        blocked = InsideTriangle(p, a, b, c);
      }
      if (blocked) continue;
      triangles.push_back({a, b, c});
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase has made n and the indices stale, so the scan starts again on the shorter
      // outline.
      break;
    }
    if (!clipped) return false;
  }
  if (points.size() == 3 && Cross(points[0], points[1], points[2]) > 0) triangles.push_back(points);
  return true;
}

// Joins two convex pieces along a shared edge when the result is still convex and small.
bool TryMerge(const std::vector<Vec2>& p, const std::vector<Vec2>& q, size_t maxVertices, std::vector<Vec2>& out) {
  // The two ends of the shared edge are in both pieces: two triangles make 3 + 3 - 2 = 4 vertices.
  if (p.size() + q.size() - 2 > maxVertices) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i];
    const Vec2 b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      // Both pieces run counter-clockwise, so they travel the shared edge in opposite directions.
      if (!(q[j] == b && q[(j + 1) % q.size()] == a)) continue;
      std::vector<Vec2> merged;
      // Takes all of p from b round to a, then the rest of q after its copy of a. Pieces A B C and
      // B A D give B C A D.
      for (size_t k = 0; k < p.size(); ++k) merged.push_back(p[(i + 1 + k) % p.size()]);
      for (size_t k = 2; k < q.size(); ++k) merged.push_back(q[(j + k) % q.size()]);
      // Where the two outlines meet, a corner may have become straight; cleaning drops it.
      merged = Clean(merged);
      if (merged.size() < 3 || !ConvexDecomposition::IsConvex(merged)) return false;
      out = std::move(merged);
      return true;
    }
  }
  return false;
}

// Every join restarts the search, since the grown piece may now fit one that was refused before.
// The list shrinks by one each time, so the loop ends.
void MergePieces(std::vector<std::vector<Vec2>>& pieces, size_t maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        std::vector<Vec2> joined;
        if (TryMerge(pieces[i], pieces[j], maxVertices, joined)) {
          pieces[i] = std::move(joined);
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
}

// A convex polygon into fans of at most maxVertices around its first point.
std::vector<std::vector<Vec2>> SplitConvex(std::vector<Vec2> points, size_t maxVertices) {
  if (points.size() <= maxVertices) {
    std::vector<std::vector<Vec2>> whole(1);
    whole[0] = std::move(points);
    return whole;
  }
  std::vector<std::vector<Vec2>> pieces;
  // Neighbouring fans share the first point and one boundary point, hence the step of maxVertices
  // - 2. Ten points at a limit of 8 give 0..7 and then 0, 7, 8, 9. A limit below 3 would stop the
  // step from advancing; Split raises it beforehand.
  for (size_t start = 1; start + 1 < points.size(); start += maxVertices - 2) {
    std::vector<Vec2> piece{points[0]};
    for (size_t k = start; k < points.size() && piece.size() < maxVertices; ++k) piece.push_back(points[k]);
    if (piece.size() >= 3) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones, 0 for an
// empty list.
float ConvexDecomposition::SignedArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Looks for a right turn, so a clockwise polygon with real corners fails, while straight corners
// pass.
bool ConvexDecomposition::IsConvex(const std::vector<Vec2>& ccwPolygon) {
  const size_t n = ccwPolygon.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(ccwPolygon[i], ccwPolygon[(i + 1) % n], ccwPolygon[(i + 2) % n]) < 0) return false;
  }
  return true;
}

std::vector<Vec2> ConvexDecomposition::ConvexHull(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};
  std::vector<Vec2> hull(2 * points.size());
  size_t k = 0;
  // Lower side, left to right: points that do not make a left turn are popped, which also drops
  // collinear ones.
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Upper side, right to left. The bound `lower` keeps this pass from popping the finished lower
  // side.
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The upper pass ends on the starting point again, so the last entry is dropped. Points all on
  // one line leave 2, which Split treats as no polygon.
  hull.resize(k - 1);
  return hull;
}

std::vector<std::vector<Vec2>> ConvexDecomposition::Split(const std::vector<Vec2>& polygon, size_t maxVertices) {
  maxVertices = std::max<size_t>(3, maxVertices);
  std::vector<Vec2> points = Clean(polygon);
  if (points.size() < 3) return {};
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  if (IsConvex(points)) return SplitConvex(std::move(points), maxVertices);
  std::vector<std::vector<Vec2>> pieces;
  if (!Triangulate(points, pieces)) {
    std::vector<Vec2> hull = ConvexHull(points);
    if (hull.size() < 3) return {};
    return SplitConvex(std::move(hull), maxVertices);
  }
  MergePieces(pieces, maxVertices);
  return pieces;
}

}  // namespace platform
