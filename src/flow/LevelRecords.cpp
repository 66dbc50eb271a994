/*
 * Keeps a level's best results as integers in the settings and reads them back. StoreWin merges a
 * win value by value, so the stored best may combine several runs. Read takes the list of figures
 * from the caller and fills in the stored numbers, ignoring them unless the won flag is set.
 */
#include "flow/LevelRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Settings.h"

namespace game {

namespace {

constexpr const char* WON = "won";
constexpr const char* BEST_TIME = "bestTime";
// A figure's total is kept beside it, under "<figure>Of".
constexpr const char* OF = "Of";

}  // namespace

const TallyFigure* LevelRecord::Figure(std::string_view key) const {
  const auto it = std::find_if(best.begin(), best.end(), [&](const TallyFigure& f) { return f.key == key; });
  return it == best.end() ? nullptr : &*it;
}

std::string LevelRecords::Key(std::string_view level, std::string_view what) {
  return std::string(level) + "." + std::string(what);
}

int LevelRecords::Millis(float seconds) {
  // The result is at least 1 because StoreWin takes a stored time of 0 or less as no time.
  // Fractions round up, so 1.5 ms becomes 2. The clamp comes before the cast, as converting an
  // out-of-range double to int is undefined.
  if (!std::isfinite(seconds) || seconds <= 0) return 1;
  return static_cast<int>(std::clamp<double>(std::ceil(static_cast<double>(seconds) * 1000.0), 1.0, INT32_MAX));
}

LevelRecord LevelRecords::Read(const platform::Settings& settings, std::string_view level, const TallyFigures& shape) {
  LevelRecord record;
  record.won = settings.GetInt(Key(level, WON)) != 0;
  record.bestMillis = record.won ? std::max(0, settings.GetInt(Key(level, BEST_TIME))) : 0;
  for (const TallyFigure& figure : shape) {
    TallyFigure best{figure.key, figure.label, 0, figure.of};
    if (record.won) {
      best.taken = std::max(0, settings.GetInt(Key(level, figure.key)));
      // The total is never below the count: a stored 5 with a total of 3 reads as 5 / 5.
      best.of = std::max(best.taken, settings.GetInt(Key(level, figure.key + OF)));
    }
    record.best.push_back(best);
  }
  return record;
}

void LevelRecords::StoreWin(platform::Settings& settings, std::string_view level, const TallyFigures& figures,
                            float seconds) {
  // Must be read before the flag is set below, or a first win would look like a repeat and a count
  // of 0 would not be written.
  const bool wonBefore = settings.GetInt(Key(level, WON)) != 0;
  settings.SetInt(Key(level, WON), 1);
  for (const TallyFigure& figure : figures) {
    const std::string key = Key(level, figure.key);
    // A tie keeps the old pair, and the total is written only together with its count: with 38 of
    // 58 stored, a win with 38 of 60 changes nothing.
    if (wonBefore && settings.GetInt(key) >= figure.taken) continue;
    settings.SetInt(key, figure.taken);
    settings.SetInt(Key(level, figure.key + OF), figure.of);
  }
  const int millis = Millis(seconds);
  const std::string timeKey = Key(level, BEST_TIME);
  const int32_t stored = settings.GetInt(timeKey);
  if (!wonBefore || stored <= 0 || millis < stored) settings.SetInt(timeKey, millis);
}

}  // namespace game
