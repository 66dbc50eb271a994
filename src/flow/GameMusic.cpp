/*
 * Asks the audio service for a theme on every update, chosen from the game manager's state and,
 * during a level, from the look of that level. Start finds the manager once; Update then times how
 * long the state has lasted before Theme reads that time, so the order inside Update matters.
 * Without a manager the menu theme plays.
 */
#include "flow/GameMusic.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/LevelTally.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

void GameMusic::Describe(platform::TypeBuilder<GameMusic>& t) {
  t.Field("crossfadeSeconds", &GameMusic::crossfadeSeconds);
  t.Field("jingleSeconds", &GameMusic::jingleSeconds);
  t.Private("gameManager", &GameMusic::gameManager);
}

void GameMusic::Start() {
  GameManager* found = gameObject().GetComponent<GameManager>();
  if (!found) {
    if (platform::GameObject* o = scene().FindWithTag(Constants::GAME_MANAGER_TAG))
      found = o->GetComponent<GameManager>();
  }
  gameManager = found;
}

const char* GameMusic::ThemeOfLook(std::string_view look) {
  if (look == "dusk") return SoundNames::MUSIC_DUSK;
  if (look == "cave") return SoundNames::MUSIC_CAVE;
  return SoundNames::MUSIC_HILLS;
}

const char* GameMusic::LevelTheme(const GameManager& manager) {
  const int index = manager.currentLevelIndex();
  // The pointer test keeps the initial -1 from matching before a theme has been looked up. A
  // missing level returns the hills' theme without being remembered, so the next call tries again.
  if (index == themeLevel_ && levelTheme_) return levelTheme_;
  const platform::GameObject* level = manager.levelObject(index);
  if (!level) return SoundNames::MUSIC_HILLS;
  themeLevel_ = index;
  levelTheme_ = ThemeOfLook(LevelTally::LookOf(*level));
  return levelTheme_;
}

const char* GameMusic::Theme() {
  const GameManager* manager = gameManager.Get();
  if (!manager) return SoundNames::MUSIC_MENU;
  switch (manager->gameState) {
    case GameState::PLAYING:
    case GameState::PAUSED:
    case GameState::RESUMED:
      return LevelTheme(*manager);
    case GameState::LEVEL_WIN:
    case GameState::LEVEL_FAILED:
      return sinceChange_ < jingleSeconds ? "" : SoundNames::MUSIC_MENU;
    case GameState::STARTING:
      break;
  }
  return SoundNames::MUSIC_MENU;
}

void GameMusic::Update() {
  const GameManager* manager = gameManager.Get();
  const int state = manager ? static_cast<int>(manager->gameState) : -1;
  // The time restarts before this frame's delta is added, so a win or failure is measured from its
  // own start. No manager counts as -1, the same as the initial lastState_.
  if (state != lastState_) {
    lastState_ = state;
    sinceChange_ = 0;
  }
  // Real time: the pause panel stops the game's clock, not the music's.
  sinceChange_ += time().unscaledDeltaTime;
  const char* theme = Theme();
  platform::Audio::PlayMusic(scene(), theme, *theme ? crossfadeSeconds : 0.4f);
}

}  // namespace game
