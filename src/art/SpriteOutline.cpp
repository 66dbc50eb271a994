/*
 * Reduces a rendered sprite to a small convex polygon for collision. Compute gathers the corners
 * of the visible pixels, wraps them in a hull, trims edges until the shape is simple enough, and
 * converts it to world units. Trimming extends neighbouring edges outwards instead of cutting
 * corners, so the polygon keeps enclosing the pixels up to the final rounding. Check then judges
 * the rounded points separately, since trimming can stop early when no edge can go.
 */
#include "art/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::art {

namespace {

// Box2D welds points closer than half its linear slop (0.005 m); stay well clear of that.
constexpr double MIN_EDGE_UNITS = 0.01;
constexpr double MIN_AREA_UNITS = 1e-4;

// Twice the signed area of the triangle o, a, b; positive when the three turn counter-clockwise
// with y up.
double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Length(Point a) { return std::hypot(a.x, a.y); }

// Andrew's monotone chain; counter-clockwise, no collinear points.
std::vector<Point> ConvexHull(std::vector<Point> points) {
  // The chain needs points ordered by x, then y. Exact comparison is enough to find duplicates
  // because the corners are whole pixel numbers.
  std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  if (points.size() < 3) {
    return points;
  }
  std::vector<Point> hull(points.size() * 2);
  size_t k = 0;
  for (const Point& p : points) {
    // Drops the last point while it makes no left turn; the equality also removes points in a
    // straight line.
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) {
      --k;
    }
    hull[k++] = p;
  }
  // Keeps the upper pass from popping points that belong to the finished lower chain.
  const size_t lower = k + 1;
  for (size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
      --k;
    }
    hull[k++] = points[i];
  }
  // The upper pass ends on the starting point again, so that duplicate is cut off.
  hull.resize(k - 1);
  return hull;
}

struct EdgeRemoval {
  bool possible = false;
  Point apex;
  double addedArea = 0;
};

// Dropping edge i (v[i] -> v[i+1]) by extending its two neighbours until they meet keeps the
// polygon convex and still enclosing; the cost is the triangle it adds.
EdgeRemoval RemovalOf(const std::vector<Point>& v, size_t i) {
  const size_t n = v.size();
  const Point a = v[(i + n - 1) % n];
  const Point b = v[i];
  const Point c = v[(i + 1) % n];
  const Point d = v[(i + 2) % n];
  const Point d1 = Sub(b, a);
  const Point d2 = Sub(d, c);
  const Point e = Sub(c, b);
  const double denom = Cross(d1, d2);
  EdgeRemoval removal;
  // Neighbours that are parallel or spread apart never meet beyond the edge. Each side of a square
  // gives 0 here, so a square cannot be reduced.
  if (denom <= 1e-12) {
    return removal;
  }
  // Solves b + t * d1 = c - s * d2. With b (1, 0), c (2, 1), d1 (1, 0) and d2 (0, 1), t and s are
  // 1, the apex is (2, 0) and the added area 0.5.
  const double t = Cross(e, d2) / denom;
  const double s = Cross(d1, e) / denom;
  if (t < 0 || s < 0) {
    return removal;
  }
  removal.possible = true;
  removal.apex = {b.x + t * d1.x, b.y + t * d1.y};
  removal.addedArea = 0.5 * std::fabs(Cross(e, Sub(removal.apex, b)));
  return removal;
}

bool RemoveCheapestEdge(std::vector<Point>& v, double onlyShorterThan) {
  size_t best = v.size();
  EdgeRemoval bestRemoval;
  bestRemoval.addedArea = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < v.size(); ++i) {
    if (Length(Sub(v[(i + 1) % v.size()], v[i])) >= onlyShorterThan) {
      continue;
    }
    const EdgeRemoval removal = RemovalOf(v, i);
    if (removal.possible && removal.addedArea < bestRemoval.addedArea) {
      best = i;
      bestRemoval = removal;
    }
  }
  if (best == v.size()) {
    return false;
  }
  // The apex replaces the edge's first point and the second is erased; for the last edge the
  // modulo makes that index 0.
  v[best] = bestRemoval.apex;
  v.erase(v.begin() + static_cast<std::ptrdiff_t>((best + 1) % v.size()));
  return true;
}

double Area(const std::vector<Point>& v) {
  double twice = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    twice += Cross(v[i], v[(i + 1) % v.size()]);
  }
  return twice / 2.0;
}

}  // namespace

std::vector<Point> SpriteOutline::Compute(const SpriteImage& image, const SpriteDesc& desc) {
  // Row extremes are enough for a hull; pixel corners make it enclose whole pixels.
  std::vector<Point> corners;
  const int h = image.Height();
  for (int y = 0; y < h; ++y) {
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Alpha(x, y) > ALPHA_THRESHOLD) {
        if (left < 0) {
          left = x;
        }
        right = x;
      }
    }
    if (left < 0) {
      continue;
    }
    // Image rows count down but the outline has y up, so row 0 spans h - 1 to h.
    const double top = h - y;
    const double bottom = h - y - 1;
    corners.push_back({static_cast<double>(left), top});
    corners.push_back({static_cast<double>(left), bottom});
    corners.push_back({right + 1.0, top});
    corners.push_back({right + 1.0, bottom});
  }
  std::vector<Point> polygon = ConvexHull(std::move(corners));
  if (polygon.size() < 3) {
    return {};
  }
  // Double the length Check demands, which leaves room for the rounding below; at 100 pixels per
  // unit it is 2 pixels.
  const double minEdgePixels = MIN_EDGE_UNITS * 2.0 * desc.pixelsPerUnit;
  while (polygon.size() > 3 && RemoveCheapestEdge(polygon, minEdgePixels)) {
  }
  // An infinite limit makes edges of any length candidates, and the one adding least area goes
  // first.
  while (polygon.size() > static_cast<size_t>(MAX_POINTS) &&
         RemoveCheapestEdge(polygon, std::numeric_limits<double>::infinity())) {
  }
  while (polygon.size() > 3 && RemoveCheapestEdge(polygon, minEdgePixels)) {
  }

  const double pivotX = desc.pivot[0] * desc.width;
  const double pivotY = desc.pivot[1] * desc.height;
  // A point at x 64 on a 64 pixel wide sprite with pivot 0.5 and density 100 becomes 0.32.
  for (Point& p : polygon) {
    // Rounded so the index stays readable; Check runs on the rounded values.
    p.x = std::round((p.x - pivotX) / desc.pixelsPerUnit * 10000.0) / 10000.0;
    p.y = std::round((p.y - pivotY) / desc.pixelsPerUnit * 10000.0) / 10000.0;
  }
  return polygon;
}

std::string SpriteOutline::Check(const std::vector<Point>& v) {
  if (v.size() < 3 || v.size() > static_cast<size_t>(MAX_POINTS)) {
    return "outline has " + std::to_string(v.size()) + " points (needs 3 to 8)";
  }
  for (size_t i = 0; i < v.size(); ++i) {
    const Point a = v[i];
    const Point b = v[(i + 1) % v.size()];
    const Point c = v[(i + 2) % v.size()];
    // Testing a alone is enough, as each point takes that role once.
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) {
      return "outline has a non-finite point";
    }
    if (Length(Sub(b, a)) < MIN_EDGE_UNITS) {
      return "outline has an edge shorter than 0.01 units";
    }
    if (Cross(a, b, c) <= 0) {
      return "outline is not strictly convex and counter-clockwise";
    }
  }
  if (Area(v) < MIN_AREA_UNITS) {
    return "outline encloses almost no area";
  }
  return {};
}

}  // namespace game::art
