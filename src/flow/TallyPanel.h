#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class TextLabel;
}

namespace game {

// The level's tally on a panel (pause, win): its name, then a line per figure (coins n/N,
// enemies n/N, and any figure the tally adds) and the time. On the win panel the numbers
// count up from 0 and a line that beats the level's record before this run is marked.
class TallyPanel : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<TallyPanel>& t);

  platform::Ref<platform::TextLabel> nameText;
  platform::Ref<platform::TextLabel> namesText;
  platform::Ref<platform::TextLabel> valuesText;
  platform::Ref<platform::TextLabel> bestText;
  bool countUp = false;
  // Real seconds the count takes (it runs while the game is paused too).
  float countSeconds = 1.2f;
  std::string bestMark = "New best!";

  void OnEnable() override;
  void Update() override;

 private:
  void Write(float share);
  float elapsed = 0;
  bool done = false;
};

}  // namespace game
