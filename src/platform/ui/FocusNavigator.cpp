/*
 * Picks the button a directional focus move lands on, by scoring each rectangle's centre against
 * the current one and keeping the lowest score.
 */
#include "platform/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

namespace platform {

int FocusNavigator::Neighbour(const std::vector<RectF>& rects, int from, NavigationDirection direction) {
  if (from < 0 || from >= static_cast<int>(rects.size())) return -1;
  auto centre = [](const RectF& r) { return PointF{r.x + r.w * 0.5f, r.y + r.h * 0.5f}; };
  float dirX = 0;
  float dirY = 0;
  switch (direction) {
    case NavigationDirection::UP:
      dirY = -1;
      break;
    case NavigationDirection::DOWN:
      dirY = 1;
      break;
    case NavigationDirection::LEFT:
      dirX = -1;
      break;
    case NavigationDirection::RIGHT:
      dirX = 1;
      break;
  }
  const PointF origin = centre(rects[static_cast<size_t>(from)]);
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (i == from) continue;
    const PointF c = centre(rects[static_cast<size_t>(i)]);
    const float dx = c.x - origin.x;
    const float dy = c.y - origin.y;
    const float ahead = dx * dirX + dy * dirY;
    // Half a pixel of slack keeps buttons of one row from counting as above each other.
    if (ahead <= 0.5f) continue;
    const float sideways = std::fabs(dx * dirY - dy * dirX);
    // Moving right, a centre 100 pixels ahead in the same row scores 100, while one 60 ahead and
    // 30 lower scores 60 + 2 * 30 = 120 and loses.
    const float score = ahead + 2 * sideways;
    // The strict comparison lets the earlier rectangle win a tie, so the result depends on list
    // order only there.
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace platform
