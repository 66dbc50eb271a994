#include "platform/render/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Source pixel edges and destination edges along one axis, near to far.
struct Axis {
  int source[4];
  float destination[4];
};

Axis MakeAxis(int start, int length, int nearInset, int farInset, float destStart, float destLength, float scale) {
  float nearDest = nearInset * scale;
  float farDest = farInset * scale;
  float total = nearDest + farDest;
  float absLength = std::max(destLength, 0.0f);
  if (total > absLength && total > 0.0f) {
    float shrink = absLength / total;
    nearDest *= shrink;
    farDest *= shrink;
  }
  // Whole-pixel edges: neighbouring patches then share exactly the same edge, where
  // fractional ones leave a hairline gap or a double-blended line (renderers truncate
  // or round them differently from patch to patch).
  const auto snap = [](float edge) { return std::floor(edge + 0.5f); };
  return {{start, start + nearInset, start + length - farInset, start + length},
          {snap(destStart), snap(destStart + nearDest), snap(destStart + absLength - farDest),
           snap(destStart + absLength)}};
}

}  // namespace

std::vector<NineSlicePatch> SliceNine(const Sprite& sprite, const RectF& destination, float borderScale) {
  const RectI& r = sprite.rect;
  if (!sprite.border.Any()) return {{r, destination}};
  float scale = borderScale > 0.0f ? borderScale : 0.0f;
  // Screen rows run top to bottom, so the top inset comes first.
  Axis xs = MakeAxis(r.x, r.w, sprite.border.left, sprite.border.right, destination.x, destination.w, scale);
  Axis ys = MakeAxis(r.y, r.h, sprite.border.top, sprite.border.bottom, destination.y, destination.h, scale);
  std::vector<NineSlicePatch> patches;
  patches.reserve(9);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      RectI source{xs.source[column], ys.source[row], xs.source[column + 1] - xs.source[column],
                   ys.source[row + 1] - ys.source[row]};
      RectF dest{xs.destination[column], ys.destination[row], xs.destination[column + 1] - xs.destination[column],
                 ys.destination[row + 1] - ys.destination[row]};
      if (source.Empty() || dest.w <= 0.0f || dest.h <= 0.0f) continue;
      patches.push_back({source, dest});
    }
  }
  return patches;
}

}  // namespace platform
