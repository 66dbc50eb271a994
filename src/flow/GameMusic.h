#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class GameManager;

// Picks the music for what the player sees and lets the audio service crossfade:
// the menu theme on the start and hero screens, a level theme while playing or paused
// (the levels take the themes in turn), quiet while the win or failure jingle plays,
// then the menu theme again under the win and failure panels.
class GameMusic : public platform::Behaviour {
 public:
  float crossfadeSeconds = 1.5f;
  // Seconds of quiet for the jingle before the menu theme comes back.
  float jingleSeconds = 2.5f;

  static void Describe(platform::TypeBuilder<GameMusic>& t);
  void Start() override;
  void Update() override;

 private:
  const char* Theme();

  platform::Ref<GameManager> gameManager;
  int lastState_ = -1;
  float sinceChange_ = 0;
};

}  // namespace game
