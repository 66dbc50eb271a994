#pragma once

#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"

namespace platform {

// One piece of a nine-slice: a source rectangle on the page and where it goes.
struct NineSlicePatch {
  RectI source;
  RectF destination;
};

// Splits a sprite so that its corners keep their size (times borderScale), its edges
// stretch one way and its centre both. Borders shrink evenly when the destination is
// too small for them. Patch edges are snapped to whole pixels so the patches meet without
// seams at any scale. A sprite without borders gives one patch, as given.
std::vector<NineSlicePatch> SliceNine(const Sprite& sprite, const RectF& destination, float borderScale = 1.0f);

}  // namespace platform
