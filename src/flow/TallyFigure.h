#pragma once

#include <string>
#include <vector>

namespace game {

// One figure of a level's tally: how many the run took of those the level holds. The
// stored records keep the best of each figure by its key.
struct TallyFigure {
  std::string key;    // part of the stored record's key: "coins", "enemies"
  std::string label;  // shown before the numbers: "Coins"
  int taken = 0;
  int of = 0;
};

using TallyFigures = std::vector<TallyFigure>;

}  // namespace game
