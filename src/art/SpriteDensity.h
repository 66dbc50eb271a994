#pragma once

#include "art/ArtBook.h"

namespace game::art {

// Sets draw sprites at whatever pixel size suits their author; the bake stores none
// denser than the largest view shows it. A denser sprite is drawn again, scaled down
// by Cairo, so the picture stays crisp and its world size, pivot and outline stay put.
class SpriteDensity {
 public:
  // The same sprite at no more than maxPixelsPerUnit. The width comes out in whole
  // pixels and fixes the new density; the height is rounded to the nearest pixel.
  static SpriteDesc AtMost(const SpriteDesc& desc, double maxPixelsPerUnit);
};

}  // namespace game::art
