#pragma once

#include <string>
#include <vector>

namespace game::art {

struct PackBox {
  int width = 0;
  int height = 0;
};

struct PackPlacement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PackResult {
  std::vector<PackBox> pageSizes;
  std::vector<PackPlacement> placements;  // same order as the boxes given
};

// Packs boxes into as few pages as it can (max-rects, best short side fit): full pages of
// maxPageSize, then the rest into the smallest power-of-two square or 2:1 page that holds
// it, lowered while it still does. Every page is then cut down to the extent of the boxes
// on it.
class AtlasPacker {
 public:
  // Boxes are packed in a fixed order (larger first, ties by the given keys) so the layout
  // is the same every run. Throws when a box is larger than a page.
  static PackResult Pack(const std::vector<PackBox>& boxes, const std::vector<std::string>& keys, int maxPageSize);
};

}  // namespace game::art
