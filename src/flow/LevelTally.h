#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/LevelRecords.h"
#include "flow/TallyFigure.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class GameManager;

// The running tally of the level being played, on the game flow controller's object: the
// coins taken of those the level holds (hanging or spilled from its crates), the enemies
// defeated of those placed, the secrets found of those hidden (where it hides any), and
// the time played (scaled, so pauses don't count). The game flow begins it as a level
// starts and stops it at the win or the failure; the pause, win and loading panels read
// it, and the win stores it as the level's record.
class LevelTally : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<LevelTally>& t);

  void Begin(const platform::GameObject& level, int levelIndex);
  void Stop();
  void Update() override;

  // The figures as they stand (as they stood at the stop, once stopped).
  TallyFigures Figures() const;
  float seconds() const { return seconds_; }
  bool running() const { return running_; }
  // The level's record as it was when the level began, before this run could better it.
  const LevelRecord& recordBefore() const { return before_; }
  const std::string& levelKey() const { return levelKey_; }
  const std::string& levelName() const { return levelName_; }
  const std::string& look() const { return look_; }
  int levelIndex() const { return levelIndex_; }

  // What every level shows of itself, also when it is not being played (the map, the
  // card): its name (the map's "name" property, else "Level N"), its stored key, its look
  // ("hills", "dusk", "cave": its Backdrop's) and the figures it holds at its start.
  static std::string NameOf(const platform::GameObject& level, int levelIndex);
  static std::string LookOf(const platform::GameObject& level);
  static TallyFigures Count(const platform::GameObject& level, int coinsTaken);
  // The level's stored record, in the shape of its figures.
  static LevelRecord RecordOf(const platform::GameObject& level);

 private:
  GameManager* Manager() const;
  void Dump(const TallyFigures& figures);

  platform::Ref<platform::GameObject> level_;
  int levelIndex_ = 0;
  std::string levelKey_;
  std::string levelName_;
  std::string look_;
  float seconds_ = 0;
  bool running_ = false;
  TallyFigures stopped_;
  LevelRecord before_;
  // For the state dump: the figures' keys, what was taken and of how many, in order.
  std::vector<std::string> keys_;
  std::vector<int32_t> taken_;
  std::vector<int32_t> of_;
};

}  // namespace game
