#pragma once

#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

enum class NavigationDirection { UP, DOWN, LEFT, RIGHT };

// Spatial focus moves between rectangles in window pixels (y down).
class FocusNavigator {
 public:
  // The rectangle nearest to rects[from] in the direction: its centre must lie ahead,
  // and sideways distance counts double, so a move stays in its row or column when it
  // can. -1 when nothing lies that way.
  static int Neighbour(const std::vector<RectF>& rects, int from, NavigationDirection direction);
};

}  // namespace platform
