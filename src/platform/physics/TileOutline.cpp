/*
 * Turns a grid of solid cells into closed outline loops. It first collects the unit edges between
 * solid and empty cells, indexed by the corner they leave from, then follows them from corner to
 * corner, marking each used, until it is back at the starting edge. Only corners where the
 * direction changes are kept, so straight runs merge into one segment.
 */
#include "platform/physics/TileOutline.h"

#include <array>

namespace platform {
namespace {

// Directions in counter-clockwise order, so +1 is a left turn.
constexpr int DX[4] = {1, 0, -1, 0};
constexpr int DY[4] = {0, 1, 0, -1};

struct Edge {
  int x = 0;
  int y = 0;
  int direction = 0;
  bool used = false;
};

}  // namespace

std::vector<std::vector<Vec2>> TileOutline::Build(const std::vector<bool>& solid, int width, int height, float tileSize,
                                                  Vec2 origin) {
  if (width <= 0 || height <= 0 || !(tileSize > 0)) return {};
  const auto cells = static_cast<size_t>(width) * static_cast<size_t>(height);
  // Grid with y up: cell (x, y) is Tiled row height-1-y. Missing entries are empty.
  auto isSolid = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const size_t index = static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return index < cells && index < solid.size() && solid[index];
  };
  // There is one more corner than cells in each direction.
  const int stride = width + 1;
  std::vector<Edge> edges;
  // A corner has at most two outgoing edges, and two only where solid cells meet diagonally, so
  // two slots are enough.
  std::vector<std::array<int, 2>> outgoing(static_cast<size_t>(stride) * static_cast<size_t>(height + 1), {-1, -1});
  auto add = [&](int x, int y, int direction) {
    auto& slots = outgoing[static_cast<size_t>(y * stride + x)];
    slots[slots[0] < 0 ? 0 : 1] = static_cast<int>(edges.size());
    edges.push_back({x, y, direction, false});
  };
  // Every boundary edge with the solid cell on its left.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!isSolid(x, y)) continue;
      // Edges run right along the bottom, up the right side, left along the top and down the left
      // side.
      if (!isSolid(x, y - 1)) add(x, y, 0);
      if (!isSolid(x + 1, y)) add(x + 1, y, 1);
      if (!isSolid(x, y + 1)) add(x + 1, y + 1, 2);
      if (!isSolid(x - 1, y)) add(x, y + 1, 3);
    }
  }

  auto toWorld = [&](int x, int y) {
    // Grid y = height maps to origin.y, the top: with height 2 and tileSize 1, y = 0 lands 2 below
    // it.
    return Vec2(origin.x + static_cast<float>(x) * tileSize, origin.y - static_cast<float>(height - y) * tileSize);
  };
  std::vector<std::vector<Vec2>> loops;
  for (size_t start = 0; start < edges.size(); ++start) {
    if (edges[start].used) continue;
    std::vector<std::pair<int, int>> corners;
    size_t current = start;
    while (true) {
      Edge& e = edges[current];
      e.used = true;
      const int ex = e.x + DX[e.direction];
      const int ey = e.y + DY[e.direction];
      const auto& slots = outgoing[static_cast<size_t>(ey * stride + ex)];
      // Where two cells touch only at a corner, turning left keeps each loop around
      // its own cell, so no loop passes a corner twice.
      int next = -1;
      for (int turn : {1, 0, 3}) {
        const int wanted = (e.direction + turn) % 4;
        for (int slot : slots) {
          // The starting edge is accepted although it is already used; that is how a loop closes.
          if (slot >= 0 && edges[static_cast<size_t>(slot)].direction == wanted &&
              (!edges[static_cast<size_t>(slot)].used || static_cast<size_t>(slot) == start)) {
            next = slot;
          }
        }
        if (next >= 0) break;
      }
      const int nextDirection = next >= 0 ? edges[static_cast<size_t>(next)].direction : -1;
      // The closing step compares with the starting edge too, so a start in the middle of a
      // straight run adds no corner. Two solid cells side by side have 6 edges and give 4 corners.
      if (nextDirection != e.direction) corners.emplace_back(ex, ey);
      if (next < 0 || static_cast<size_t>(next) == start) break;
      current = static_cast<size_t>(next);
    }
    if (corners.size() < 3) continue;
    std::vector<Vec2> loop;
    loop.reserve(corners.size() + 1);
    for (const auto& [x, y] : corners) loop.push_back(toWorld(x, y));
    loop.push_back(loop.front());
    loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace platform
