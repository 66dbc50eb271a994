#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned world box: what a renderer covers. z carries the depth, with no extent.
struct Bounds {
  Vec3 center;
  Vec3 size;

  static Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  // Only x and y count: depth never hides a sprite from a camera.
  bool Intersects2D(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
  }
  bool operator==(const Bounds&) const = default;
};

// Grows a box point by point, starting empty.
class BoundsBuilder {
 public:
  void Add(Vec3 p) {
    if (empty_) {
      min_ = max_ = p;
      empty_ = false;
      return;
    }
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
  }
  bool empty() const { return empty_; }
  Bounds Get() const { return Bounds::MinMax(min_, max_); }

 private:
  Vec3 min_;
  Vec3 max_;
  bool empty_ = true;
};

}  // namespace platform
