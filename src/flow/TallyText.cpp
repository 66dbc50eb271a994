/*
 * Formats times, figures and records as plain strings, and finds the objects the panels read them
 * from. Record builds on Figure and Time, so a change to either shows there too. Manager and Tally
 * look up the same tagged object afresh on each call and keep nothing.
 */
#include "flow/TallyText.h"

#include <cstdio>

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/LevelRecords.h"
#include "flow/LevelTally.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"

namespace game {

std::string TallyText::Time(int millis) {
  if (millis <= 0) return "--";
  // Rounds up to whole tenths: 65210 ms becomes 653, written "1:05.3". Even 1 ms shows as
  // "0:00.1".
  const int tenths = (millis + 99) / 100;
  char text[32];
  // The ending adds up the best times of every level: past an hour it counts hours.
  if (tenths >= 36000) {
    // 37234 tenths give 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3 seconds and 4 tenths:
    // "1:02:03.4".
    std::snprintf(text, sizeof text, "%d:%02d:%02d.%d", tenths / 36000, tenths / 600 % 60, tenths / 10 % 60,
                  tenths % 10);
  } else {
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  }
  return text;
}

std::string TallyText::Figure(const TallyFigure& figure) {
  return std::to_string(figure.taken) + " / " + std::to_string(figure.of);
}

std::string TallyText::Record(const LevelRecord& record, const std::string& separator) {
  std::string line;
  // A figure the level has none of (no enemies placed) says nothing.
  for (const TallyFigure& figure : record.best) {
    // The separator follows each figure, since the time always closes the line.
    if (figure.of > 0) line += figure.label + " " + Figure(figure) + separator;
  }
  return line + "Time " + Time(record.bestMillis);
}

void TallyText::Put(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (platform::TextLabel* l = label.Get()) l->SetText(text);
}

std::string TallyText::Number(int levelIndex) { return "LEVEL " + std::to_string(levelIndex + 1); }

GameManager* TallyText::Manager(const platform::Scene& scene) {
  const platform::GameObject* holder = scene.FindWithTag(Constants::GAME_MANAGER_TAG);
  return holder ? holder->GetComponent<GameManager>() : nullptr;
}

LevelTally* TallyText::Tally(const platform::Scene& scene) {
  const platform::GameObject* holder = scene.FindWithTag(Constants::GAME_MANAGER_TAG);
  return holder ? holder->GetComponent<LevelTally>() : nullptr;
}

}  // namespace game
