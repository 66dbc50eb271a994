#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class TextLabel;
}

namespace game {

// The card on the loading screen that covers a level's first seconds: its number and
// name, the world it belongs to, its goal and the best the player has done there. It
// follows the level being played, which Next changes after the loading screen shows.
class LevelCard : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<LevelCard>& t);

  platform::Ref<platform::TextLabel> numberText;
  platform::Ref<platform::TextLabel> nameText;
  platform::Ref<platform::TextLabel> goalText;
  platform::Ref<platform::TextLabel> bestText;
  // "World 2 · The dusk road": the world's name per look (LevelWorld).
  platform::Ref<platform::TextLabel> worldText;
  std::vector<std::string> looks;
  std::vector<std::string> worldNames;
  std::string goal = "Find the key, open the cave door";

  void OnEnable() override;
  void LateUpdate() override;
  void Validate(platform::Validator& validator) const override;

  // "Best: Coins 38 / 58   Enemies 2 / 3   Time 1:05.3", or that the level waits its first win.
  static std::string BestLine(const platform::GameObject& level);

 private:
  void Refresh();
  int shownLevel = -1;
};

}  // namespace game
