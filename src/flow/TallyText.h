#pragma once

#include <string>

#include "flow/TallyFigure.h"
#include "platform/core/Object.h"

namespace platform {
class Scene;
class TextLabel;
}  // namespace platform

namespace game {

class GameManager;
class LevelTally;
struct LevelRecord;

// How the panels write a level's figures, so the map, the card, the pause and win panels
// and the ending read alike.
struct TallyText {
  // "1:05.3", rounded up to the tenth; "1:02:03.4" past an hour; "--" for no time.
  static std::string Time(int millis);
  static std::string Figure(const TallyFigure& figure);
  // A won level's best figures and time: "Coins 38 / 58", "Enemies 2 / 3", "Time 1:05.3",
  // joined by the separator.
  static std::string Record(const LevelRecord& record, const std::string& separator);
  // "LEVEL 3"
  static std::string Number(int levelIndex);
  // Sets the label's text when the label is there.
  static void Put(const platform::Ref<platform::TextLabel>& label, const std::string& text);
  // The game flow controller and its level tally, or null.
  static GameManager* Manager(const platform::Scene& scene);
  static LevelTally* Tally(const platform::Scene& scene);
};

}  // namespace game
