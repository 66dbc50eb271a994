#pragma once

#include <string>
#include <string_view>

#include "flow/TallyFigure.h"

namespace platform {
class Settings;
}

namespace game {

// What the stored settings keep of one level, by the level's object name (its map's file
// stem, so records follow a level when the play order changes): whether it was ever won,
// the best of each tally figure with the total it was taken from, and the best time.
struct LevelRecord {
  bool won = false;
  TallyFigures best;   // the figures of TallyKeys(), taken 0 when never won
  int bestMillis = 0;  // 0 when never won

  const TallyFigure* Figure(std::string_view key) const;
};

class LevelRecords {
 public:
  // The key of one stored record value: "<level>.<what>", e.g. "level-1.coins".
  static std::string Key(std::string_view level, std::string_view what);
  static LevelRecord Read(const platform::Settings& settings, std::string_view level, const TallyFigures& shape);
  // Keeps the better of the stored record and this win. The caller batches the writes
  // with the rest of the win (coins, next level), so they reach the disk together.
  static void StoreWin(platform::Settings& settings, std::string_view level, const TallyFigures& figures,
                       float seconds);
  static int Millis(float seconds);
};

}  // namespace game
