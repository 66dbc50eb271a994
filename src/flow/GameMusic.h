#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class GameManager;

// Picks the music for what the player sees and lets the audio service crossfade:
// the menu theme on the start and hero screens, the theme of the level's world while
// playing or paused (told by the look of its backdrop: the hills, the dusk road, the
// caves), quiet while the win or failure jingle plays, then the menu theme again under
// the win and failure panels.
class GameMusic : public platform::Behaviour {
 public:
  float crossfadeSeconds = 1.5f;
  // Seconds of quiet for the jingle before the menu theme comes back.
  float jingleSeconds = 2.5f;

  static void Describe(platform::TypeBuilder<GameMusic>& t);
  void Start() override;
  void Update() override;

  // The world's theme for a backdrop look; the hills' for a look it doesn't know.
  static const char* ThemeOfLook(std::string_view look);

 private:
  const char* Theme();
  const char* LevelTheme(const GameManager& manager);

  platform::Ref<GameManager> gameManager;
  int lastState_ = -1;
  float sinceChange_ = 0;
  // The level whose theme was last looked up, so its objects are walked once.
  int themeLevel_ = -1;
  const char* levelTheme_ = nullptr;
};

}  // namespace game
