/*
 * Places boxes on pages without overlap or rotation. Pack sorts box indices, then tries page sizes
 * with FillPage, which starts from an empty MaxRects on each run. If no size holds everything
 * left, one full page is filled and the boxes that missed go round again. Trial placements reach
 * the result only once a page is accepted.
 */
#include "art/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace game::art {

namespace {

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap and boxes can
// sit flush.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Tracks one page's free space as rectangles that may overlap each other. After each insertion
// none of them meets a placed box, and none lies inside another.
class MaxRects {
 public:
  MaxRects(int width, int height) { freeRects.push_back({0, 0, width, height}); }

  // Picks the free rectangle with the least leftover on its tighter side, breaks ties by the other
  // side, and uses its top-left corner. A 60x40 box leaves 40 and 10 in a 100x50 rectangle, and 10
  // and 50 in a 70x90 one; both have 10 as the short side, so 40 beats 50 and the first wins. On
  // failure placed is left alone.
  bool Insert(int w, int h, Rect& placed) {
    int bestShort = std::numeric_limits<int>::max();
    int bestLong = std::numeric_limits<int>::max();
    bool found = false;
    for (const Rect& r : freeRects) {
      if (r.w < w || r.h < h) {
        continue;
      }
      const int leftW = r.w - w;
      const int leftH = r.h - h;
      const int shortSide = std::min(leftW, leftH);
      const int longSide = std::max(leftW, leftH);
      if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
        bestShort = shortSide;
        bestLong = longSide;
        placed = {r.x, r.y, w, h};
        found = true;
      }
    }
    if (found) {
      Split(placed);
    }
    return found;
  }

 private:
  // Cuts the used area out of every free rectangle it touches, not just the chosen one, since they
  // overlap. Up to four strips remain, each kept as long as possible. Using 60x40 at the corner of
  // a 100x100 page leaves {60, 0, 40, 100} on the right and {0, 40, 100, 60} below, which share a
  // corner.
  void Split(const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& r : freeRects) {
      if (!Overlaps(r, used)) {
        next.push_back(r);
        continue;
      }
      if (used.x > r.x) {
        next.push_back({r.x, r.y, used.x - r.x, r.h});
      }
      if (used.x + used.w < r.x + r.w) {
        next.push_back({used.x + used.w, r.y, r.x + r.w - used.x - used.w, r.h});
      }
      if (used.y > r.y) {
        next.push_back({r.x, r.y, r.w, used.y - r.y});
      }
      if (used.y + used.h < r.y + r.h) {
        next.push_back({r.x, used.y + used.h, r.w, r.y + r.h - used.y - used.h});
      }
    }
    // Dropping a rectangle that lies inside another loses nothing, as whatever fits the inner one
    // fits the outer, and it keeps the list short.
    freeRects.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      bool redundant = false;
      for (size_t j = 0; j < next.size() && !redundant; ++j) {
        // Of two equal rectangles keep the first.
        redundant = i != j && Contains(next[j], next[i]) && !(Contains(next[i], next[j]) && i < j);
      }
      if (!redundant) {
        freeRects.push_back(next[i]);
      }
    }
  }

  std::vector<Rect> freeRects;
};

// Places as many of the ordered boxes as fit; returns how many were placed.
size_t FillPage(const std::vector<PackBox>& boxes, const std::vector<size_t>& order, size_t first, int width,
                int height, std::vector<PackPlacement>& placements, int page, bool stopAtFirstMiss) {
  MaxRects bins(width, height);
  size_t placedCount = 0;
  for (size_t k = first; k < order.size(); ++k) {
    const PackBox& box = boxes[order[k]];
    Rect placed;
    if (!bins.Insert(box.width, box.height, placed)) {
      // When the question is whether everything fits, one miss settles it. Otherwise smaller boxes
      // further on may still fill the gaps.
      if (stopAtFirstMiss) {
        return placedCount;
      }
      continue;
    }
    // Stored under the box's own index, not its rank in the order.
    placements[order[k]] = {page, placed.x, placed.y};
    ++placedCount;
  }
  return placedCount;
}

// The page is cut down to the boxes on it: a texture costs its whole area, used or not.
PackBox UsedExtent(const std::vector<PackBox>& boxes, const std::vector<size_t>& indices,
                   const std::vector<PackPlacement>& placements, int page) {
  PackBox extent;
  for (size_t index : indices) {
    const PackPlacement& at = placements[index];
    if (at.page != page) {
      continue;
    }
    extent.width = std::max(extent.width, at.x + boxes[index].width);
    extent.height = std::max(extent.height, at.y + boxes[index].height);
  }
  return extent;
}

}  // namespace

PackResult AtlasPacker::Pack(const std::vector<PackBox>& boxes, const std::vector<std::string>& keys, int maxPageSize) {
  // This check also guarantees that the packing loop ends: any accepted box fits an empty full
  // page, so each round places at least one.
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].width > maxPageSize || boxes[i].height > maxPageSize || boxes[i].width <= 0 || boxes[i].height <= 0) {
      throw std::runtime_error("sprite \"" + keys[i] + "\" (" + std::to_string(boxes[i].width) + "x" +
                               std::to_string(boxes[i].height) + " with padding) does not fit a " +
                               std::to_string(maxPageSize) + "x" + std::to_string(maxPageSize) + " page");
    }
  }
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // std::sort is not stable, so the layout repeats between runs only if the keys are distinct and
  // settle every tie.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int sideA = std::max(boxes[a].width, boxes[a].height);
    const int sideB = std::max(boxes[b].width, boxes[b].height);
    if (sideA != sideB) {
      return sideA > sideB;
    }
    const long areaA = static_cast<long>(boxes[a].width) * boxes[a].height;
    const long areaB = static_cast<long>(boxes[b].width) * boxes[b].height;
    if (areaA != areaB) {
      return areaA > areaB;
    }
    return keys[a] < keys[b];
  });

  PackResult result;
  result.placements.resize(boxes.size());
  std::vector<size_t> remaining = order;
  while (!remaining.empty()) {
    const int page = static_cast<int>(result.pageSizes.size());
    bool done = false;
    // Smallest power-of-two page (width first) that takes everything left.
    for (int height = 256; height <= maxPageSize && !done; height *= 2) {
      for (int width = height; width <= std::min(height * 2, maxPageSize) && !done; width *= 2) {
        std::vector<PackPlacement> trial(boxes.size());
        if (FillPage(boxes, remaining, 0, width, height, trial, page, true) == remaining.size()) {
          // The power of two only starts the search: the page is lowered while it all fits.
          int fits = height;
          int tooLow = height / 2;
          // Bisects the height until the bounds are 16 or less apart. From 1024 the lower bound is
          // 512 and 768 is tried first; if that fits, 640 is next. trial always holds the layout
          // for the current value of fits.
          while (fits - tooLow > 16) {
            const int middle = (fits + tooLow) / 2;
            std::vector<PackPlacement> lower(boxes.size());
            if (FillPage(boxes, remaining, 0, width, middle, lower, page, true) == remaining.size()) {
              fits = middle;
              trial = std::move(lower);
            } else {
              tooLow = middle;
            }
          }
          for (size_t index : remaining) {
            result.placements[index] = trial[index];
          }
          result.pageSizes.push_back(UsedExtent(boxes, remaining, result.placements, page));
          remaining.clear();
          done = true;
        }
      }
    }
    if (done) {
      break;
    }
    // Too much for one page: fill a full page and carry the rest over.
    std::vector<PackPlacement> trial(boxes.size(), PackPlacement{-1, 0, 0});
    FillPage(boxes, remaining, 0, maxPageSize, maxPageSize, trial, page, false);
    std::vector<size_t> carried;
    for (size_t index : remaining) {
      // Boxes that missed still have page -1 from the fill value; a default of 0 would look like a
      // place on the first page.
      if (trial[index].page == page) {
        result.placements[index] = trial[index];
      } else {
        carried.push_back(index);
      }
    }
    // Measured from trial because carried boxes still have the default page 0 in the result and
    // would be counted on the first page.
    result.pageSizes.push_back(UsedExtent(boxes, remaining, trial, page));
    remaining = std::move(carried);
  }
  return result;
}

}  // namespace game::art
