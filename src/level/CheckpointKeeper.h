#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/LevelCheckpoints.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class CheckpointController;
class GameManager;

// Keeps the last flag the hero raised in the level in play, with the progress: which flag,
// the coins taken so far and which of the level's coins and crates were used up by then,
// all in one atomic write. After a failure, Continue reloads the scene as Restart does and
// puts the hero at that flag with those coins: the coins and crates it had used up are
// gone, so nothing is counted twice. Winning the level, Restart or starting any other
// level forgets the flag. Sits beside the GameManager.
class CheckpointKeeper : public platform::Behaviour, public LevelCheckpoints {
 public:
  // The stored keys: the level (index + 1, 0 for none), the flag (its place among the
  // level's checkpoints + 1), the coins, a Continue waiting for the reload, and the
  // used-up coins and crates, 32 to a key ("checkpointTakenPref0", "...1", ...).
  static constexpr const char* LEVEL_PREF = "checkpointLevelPref";
  static constexpr const char* FLAG_PREF = "checkpointPref";
  static constexpr const char* COINS_PREF = "checkpointCoinsPref";
  static constexpr const char* CONTINUE_PREF = "continueClickPref";
  static constexpr const char* TAKEN_PREF = "checkpointTakenPref";

  static void Describe(platform::TypeBuilder<CheckpointKeeper>& t);

  // The failure panel's Continue button.
  void ClickOnContinue();
  // A checkpoint of the level in play was raised.
  void FlagRaised(const CheckpointController& flag);

  void LevelStarted(int level, platform::GameObject& levelObject) override;
  void LevelWon() override;
  bool HasFlag(int level) const override;

  int flagLevel() const { return Stored(LEVEL_PREF) - 1; }

 private:
  GameManager* Manager() const;
  void Forget();
  void ContinueAt(platform::GameObject& levelObject);
  int32_t Stored(const std::string& key) const;
  // Leaves a key that is not there alone when the value is 0, so forgetting writes nothing.
  void Put(const std::string& key, int32_t value) const;

  int level_ = -1;
  platform::Ref<platform::GameObject> levelObject_;
  // The level's coins and crates as the level was built, in hierarchy order.
  std::vector<platform::Ref<platform::GameObject>> sources_;
};

}  // namespace game
