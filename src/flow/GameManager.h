#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/GameState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class FollowCamera;
class InterstitialAd;
class Slider;
class TextLabel;
class Transform;
class UiImage;
struct Sprite;
}  // namespace platform

namespace game {

class HeroController;
class LevelCheckpoints;

// Runs the game from the start panel to the end of each level: the state, the panels,
// the one active level, the loading bar, pause, win, failure, restart and exit, the
// chosen hero, the level's coins, the no-key dialog and the interstitial adverts.
class GameManager : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<GameManager>& t);

  GameState gameState = GameState::LEVEL_WIN;
  std::vector<platform::Ref<platform::Transform>> startingPositionsList;
  platform::Ref<platform::GameObject> gamePanel;
  platform::Ref<platform::GameObject> levelFailedPanel;
  platform::Ref<platform::GameObject> levelWinPanel;
  platform::Ref<platform::GameObject> gamePausePanel;
  platform::Ref<platform::GameObject> startPanel;
  platform::Ref<platform::GameObject> loadinPanel;
  platform::Ref<platform::GameObject> playerSelectPanel;
  platform::Ref<platform::GameObject> noKeyDialog;
  platform::Ref<platform::Slider> loadingSlider;
  platform::Ref<platform::TextLabel> coinCounterText;
  platform::Ref<platform::TextLabel> startingCoinText;
  platform::Ref<platform::TextLabel> loadingText;
  std::vector<platform::Ref<platform::GameObject>> levelsList;
  std::vector<platform::Ref<platform::GameObject>> playerList;
  platform::Ref<platform::TextLabel> pauseLevelText;
  platform::Ref<platform::FollowCamera> followCamera;
  platform::Ref<platform::UiImage> startPlayerImage;
  std::vector<const platform::Sprite*> playerSprites;
  // Optional: the start panel's Heroes button shows the chosen hero's picture too.
  platform::Ref<platform::UiImage> heroesButtonImage;
  // Optional: the screen after the last level's win, and the map of the levels.
  platform::Ref<platform::GameObject> endingPanel;
  platform::Ref<platform::GameObject> levelMapPanel;

  void Awake() override;
  void Start() override;
  void Validate(platform::Validator& validator) const override;

  // Start panel, play and levels.
  void ClickOnPlay();
  void PauseGame();
  void ResumeGame();
  void LevelWin();
  void NextLevel();
  void LevelFailed();
  void ClickOnRestart();
  void ClickOnExit();
  void ClickOnSelectHeroBtn();
  void ClickOnBack();
  // The level map: opened from the start panel; choosing a level makes it the one to play.
  void ClickOnLevelsBtn();
  void ClickOnLevelsBack();
  void ClickOnLevel(int level);
  void StartOnNewPosition(int level);
  int GetCurrentLevel();

  // Hero, coins, no-key dialog.
  void GetSelectedPlayer();
  void ChangeCharacter(int character);
  void IncrementCoinCounter();
  // The coins of the level so far, as a Continue brings them back.
  void SetCoinCount(int coins);
  // Stands the hero's feet on the spot (a start, a checkpoint).
  void PlaceHeroAt(const platform::Transform& spot);
  void ChangeCoinText();
  void ShowNoKeyDialog();

  // On-screen play buttons, forwarded to the hero's controller.
  void ClickOnJumpBtn();
  void CLickOnAttackBtn();

  void ShowInterstitial();

  // Read by the win panel, so the last level offers a way on.
  bool IsLastLevel() const;
  int currentLevelIndex() const { return currentLevel; }
  int levelCount() const { return static_cast<int>(levelsList.size()); }
  const platform::GameObject* levelObject(int index) const { return LevelAt(index); }
  // Whether the hero being played holds the level's key.
  bool heroHasKey() const;
  // The level may be played: the first one, or one whose level before has been won.
  bool IsLevelOpen(int index) const;
  int coinCount() const { return coinCounter; }
  platform::GameObject* playerObject() const { return player.Get(); }
  platform::Behaviour* heroController() const { return characterManager.Get(); }
  const std::shared_ptr<platform::InterstitialAd>& advert() const { return currentAdvert; }
  int advertFailureCount() const { return gameOverCounter; }

 private:
  void ShowLoadingScreen();
  void StartLoadingRoutine();
  void ShowCharacter(int position);
  void ShowStoredHeroPicture();
  void ShowHeroPicture(const platform::Sprite* picture);
  void DisableKeyDialog();
  void StartAdverts();
  void loadInterstitial();
  void RunAdvertCadence();
  // The win reaches the stored settings once, in one write: the level's record, its
  // coins banked and the level to play next (or, after the last, the run finished).
  void BankWin();
  void BeginTally();
  bool ShowEnding();
  void KeepPicture(platform::Color tint);
  void ReleasePicture();

  // The hero controller's part (it comes with the hero's own code).
  void RememberHeroController();
  HeroController* RememberedHero() const;
  void ClearHeroKey();

  platform::GameObject* LevelAt(int index) const;
  void TellLevelStarted();
  LevelCheckpoints* Checkpoints() const;
  platform::Transform* StartAt(int index) const;
  void PlaceOnStart(platform::GameObject& hero, int level) const;
  static void PlaceOn(platform::GameObject& hero, const platform::Transform& spot);
  int ReadStoredLevel();
  bool TakeLaunchLevel();
  static void Show(const platform::Ref<platform::GameObject>& object, bool visible);
  static void SetText(const platform::Ref<platform::TextLabel>& label, const std::string& text);
  int32_t Stored(const char* key) const;
  void Store(const char* key, int32_t value) const;

  platform::Ref<platform::Behaviour> characterManager;
  float loadingValue = 0;
  platform::Ref<platform::GameObject> player;
  int coinCounter = 0;
  int adCounter = 0;
  int gameOverCounter = 0;
  int currentLevel = 0;
  std::shared_ptr<platform::InterstitialAd> currentAdvert;
  bool winBanked = false;
};

}  // namespace game
