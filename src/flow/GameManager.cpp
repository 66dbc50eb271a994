/*
 * Runs the game from the start panel through play to the win or failure panel, switching panels,
 * levels and the hero on and off. Start reads the stored level; ClickOnPlay activates it, places
 * the hero, then tells the checkpoints and the tally that it began. LevelWin and LevelFailed stop
 * the tally and hold a still picture. A win is banked once, by Next, by Exit or, on the last
 * level, at once. Restart and Exit reload the scene, so what has to outlive it goes through the
 * stored settings or LaunchLevel.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "flow/Constants.h"
#include "flow/HeroController.h"
#include "flow/LaunchLevel.h"
#include "flow/LevelCheckpoints.h"
#include "flow/LevelRecords.h"
#include "flow/LevelRulesCheck.h"
#include "flow/LevelTally.h"
#include "flow/PlayerNames.h"
#include "flow/SoundNames.h"
#include "platform/ads/AdFieldTraits.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SettingsBatch.h"
#include "platform/core/Validator.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/HeldPicture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFieldTraits.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Seconds between two steps of the loading bar and the share each step adds: about 20 steps, so
// about 2 s. The bar is display only; the level is already active beneath it.
constexpr float LOADING_WAIT = 0.1f;
constexpr float LOADING_STEP = 0.05f;
constexpr float KEY_DIALOG_SECONDS = 2.0f;
// The panels dim the picture behind them too; a failure's is darker and colder.
constexpr platform::Color WIN_PICTURE_TINT{0.9f, 0.9f, 0.9f, 1};
constexpr platform::Color FAILURE_PICTURE_TINT{0.6f, 0.6f, 0.7f, 1};

}  // namespace

// The strings, odd spellings included, are the names these members are registered under. The three
// optional references may stay unset: each use of them checks for null first.
void GameManager::Describe(platform::TypeBuilder<GameManager>& t) {
  t.Field("gameState", &GameManager::gameState);
  t.Field("startingPositionsList", &GameManager::startingPositionsList);
  t.Field("gamePanel", &GameManager::gamePanel);
  t.Field("levelFailedPanel", &GameManager::levelFailedPanel);
  t.Field("levelWinPanel", &GameManager::levelWinPanel);
  t.Field("gamePausePanel", &GameManager::gamePausePanel);
  t.Field("startPanel", &GameManager::startPanel);
  t.Field("loadinPanel", &GameManager::loadinPanel);
  t.Field("playerSelectPanel", &GameManager::playerSelectPanel);
  t.Field("noKeyDialog", &GameManager::noKeyDialog);
  t.Field("loadingSlider", &GameManager::loadingSlider);
  t.Field("coinCounterText", &GameManager::coinCounterText);
  t.Field("startingCoinText", &GameManager::startingCoinText);
  t.Field("loadingText", &GameManager::loadingText);
  t.Field("levelsList", &GameManager::levelsList);
  t.Field("playerList", &GameManager::playerList);
  t.Field("pauseLevelText", &GameManager::pauseLevelText);
  t.Field("followCamera", &GameManager::followCamera);
  t.Field("startPlayerImage", &GameManager::startPlayerImage);
  t.Field("playerSprites", &GameManager::playerSprites);
  t.OptionalField("heroesButtonImage", &GameManager::heroesButtonImage);
  t.OptionalField("endingPanel", &GameManager::endingPanel);
  t.OptionalField("levelMapPanel", &GameManager::levelMapPanel);
  t.Private("characterManager", &GameManager::characterManager);
  t.Private("loadingValue", &GameManager::loadingValue);
  t.Private("player", &GameManager::player);
  t.Private("coinCounter", &GameManager::coinCounter);
  t.Private("adCounter", &GameManager::adCounter);
  t.Private("gameOverCounter", &GameManager::gameOverCounter);
  t.Private("currentLevel", &GameManager::currentLevel);
  t.Private("currentAdvert", &GameManager::currentAdvert);
  t.Private("winBanked", &GameManager::winBanked);

  t.Operation("ClickOnPlay", &GameManager::ClickOnPlay);
  t.Operation("PauseGame", &GameManager::PauseGame);
  t.Operation("ResumeGame", &GameManager::ResumeGame);
  t.Operation("LevelWin", &GameManager::LevelWin);
  t.Operation("NextLevel", &GameManager::NextLevel);
  t.Operation("LevelFailed", &GameManager::LevelFailed);
  t.Operation("ClickOnRestart", &GameManager::ClickOnRestart);
  t.Operation("ClickOnExit", &GameManager::ClickOnExit);
  t.Operation("ClickOnSelectHeroBtn", &GameManager::ClickOnSelectHeroBtn);
  t.Operation("ClickOnBack", &GameManager::ClickOnBack);
  t.Operation("ClickOnLevelsBtn", &GameManager::ClickOnLevelsBtn);
  t.Operation("ClickOnLevelsBack", &GameManager::ClickOnLevelsBack);
  t.Operation("ClickOnLevel", &GameManager::ClickOnLevel);
  t.Operation("StartOnNewPosition", &GameManager::StartOnNewPosition);
  t.Operation("GetCurrentLevel", &GameManager::GetCurrentLevel);
  t.Operation("GetSelectedPlayer", &GameManager::GetSelectedPlayer);
  t.Operation("ChangeCharacter", &GameManager::ChangeCharacter);
  t.Operation("ChangeCoinText", &GameManager::ChangeCoinText);
  t.Operation("ShowNoKeyDialog", &GameManager::ShowNoKeyDialog);
  t.Operation("ClickOnJumpBtn", &GameManager::ClickOnJumpBtn);
  t.Operation("CLickOnAttackBtn", &GameManager::CLickOnAttackBtn);
  t.Operation("ShowInterstitial", &GameManager::ShowInterstitial);
}

void GameManager::Awake() {
  // Before any Start, so AdsManager and our own start make adverts for the right unit.
  if (const auto* ids = gameObject().GetComponent<platform::AdUnitIds>()) {
    // An empty id leaves the constant as it was, so one platform can be set without the other. The
    // constants are static, so a value taken here also outlives a scene reload.
    if (!ids->androidInterstitialId.empty()) Constants::ANDROID_INTERSTITIAL_ID = ids->androidInterstitialId;
    if (!ids->iosInterstitialId.empty()) Constants::IOS_INTERSTITIAL_ID = ids->iosInterstitialId;
  }
}

void GameManager::Start() {
  // A still kept from before the reload belongs to the old scene.
  ReleasePicture();
  StartAdverts();
  SetText(startingCoinText, std::to_string(Stored(Constants::COIN_COUNTER_PREF)));
  // TakeLaunchLevel may replace the value read here, and ClickOnPlay further down activates
  // whatever level results, so the order of the three matters.
  currentLevel = ReadStoredLevel();
  const bool playAtOnce = TakeLaunchLevel();
  SetText(coinCounterText, std::to_string(coinCounter));
  ShowStoredHeroPicture();
  // PauseGame sets the scale to 0 and ClickOnRestart reloads without putting it back, so every
  // start does.
  scene().SetTimeScale(1);
  if (Stored(Constants::RESTART_CLICK_PREF) == 1 || playAtOnce) {
    ClickOnPlay();
  } else {
    gameState = GameState::STARTING;
    Show(startPanel, true);
    Show(gamePanel, false);
    Show(gamePausePanel, false);
    Show(levelWinPanel, false);
    Show(levelFailedPanel, false);
  }
  // Cleared once used, so a restart skips the start panel for one reload only and a later Exit
  // leads to that panel again.
  Store(Constants::RESTART_CLICK_PREF, 0);
}

// An old or hand-edited settings file may name a level that no longer exists.
int GameManager::ReadStoredLevel() {
  const int32_t stored = Stored(Constants::CURRENT_LEVEL_PREF);
  const int count = static_cast<int>(levelsList.size());
  // With 10 levels, 0 to 9 pass, while -1 or 10 falls back to level 0. The bad value stays in the
  // settings; only currentLevel gets the 0.
  if (stored >= 0 && stored < count) return stored;
  scene().log().Write("Stored \"" + std::string(Constants::CURRENT_LEVEL_PREF) + "\" " + std::to_string(stored) +
                      " names no level (the game has " + std::to_string(count) + "); playing level 0");
  return 0;
}

// `--level N` plays level N in place of the stored one for the whole run; only its first
// start goes straight into the level. Returns whether this start should.
bool GameManager::TakeLaunchLevel() {
  LaunchLevel* launch = scene().services().Get<LaunchLevel>();
  // A negative index means that no launch level is in force.
  if (!launch || launch->index < 0) return false;
  const int count = static_cast<int>(levelsList.size());
  // The index counts from 0 and the option from 1: index 10 in a game of 10 levels is reported as
  // --level 11.
  if (launch->index >= count) {
    scene().log().Warn("--level " + std::to_string(launch->index + 1) + " names no level (the game has " +
                       std::to_string(count) + "); playing the stored level");
    // Marks the launch level as none, so the next reload returns at the first check without a
    // second warning, and BankWin and ClickOnLevel leave it alone.
    launch->index = -1;
    return false;
  }
  currentLevel = launch->index;
  const bool playAtOnce = launch->playAtOnce;
  // Used up here while the index stays: after a reload the same level is chosen again, but the
  // start panel comes first.
  launch->playAtOnce = false;
  return playAtOnce;
}

void GameManager::ClickOnPlay() {
  ReleasePicture();
  Show(loadinPanel, true);
  StartLoadingRoutine();
  Show(gamePanel, true);
  Show(startPanel, false);
  Show(gamePausePanel, false);
  Show(levelWinPanel, false);
  Show(levelFailedPanel, false);
  if (GameObject* level = LevelAt(currentLevel)) level->SetActive(true);
  gameState = GameState::PLAYING;
  // In this same call, so the level's objects find the tagged hero when they start.
  ShowCharacter(Stored(Constants::SELECTED_HERO_PREF));
  // Told only after the hero has been placed, because ShowCharacter would overwrite a position set
  // earlier through PlaceHeroAt.
  TellLevelStarted();
  BeginTally();
}

void GameManager::BeginTally() {
  // Lets the win of this new try be banked. It must not be cleared between a win and the end of
  // its panel, or the same coins could be added twice.
  winBanked = false;
  auto* tally = gameObject().GetComponent<LevelTally>();
  if (const GameObject* level = LevelAt(currentLevel); tally && level) tally->Begin(*level, currentLevel);
}

void GameManager::StartLoadingRoutine() {
  StartRoutine(LOADING_WAIT, [this] { ShowLoadingScreen(); });
}

// One step of the loading bar. Each call asks for the next through StartLoadingRoutine until the
// value reaches 1, then resets the bar and hides the panel.
void GameManager::ShowLoadingScreen() {
  loadingValue = loadingValue + LOADING_STEP;
  if (auto* slider = loadingSlider.Get()) slider->SetValue(loadingValue);
  const float percent = loadingValue * 100.0f;
  // The cast cuts the fraction off rather than rounding; the first step, 0.05, reads "5%".
  SetText(loadingText, std::to_string(static_cast<int>(percent)) + "%");
  if (loadingValue < 1.0f) {
    StartLoadingRoutine();
    return;
  }
  // The next ClickOnPlay or NextLevel counts on from whatever is left here, so it has to go back
  // to 0.
  loadingValue = 0;
  if (auto* slider = loadingSlider.Get()) slider->SetValue(0);
  SetText(loadingText, "0.0");
  Show(loadinPanel, false);
}

void GameManager::PauseGame() {
  Show(gamePanel, false);
  Show(gamePausePanel, true);
  gameState = GameState::PAUSED;
  // Levels count from 0 inside and from 1 on screen: currentLevel 2 reads "LEVEL 3".
  SetText(pauseLevelText, "LEVEL " + std::to_string(currentLevel + 1));
  scene().SetTimeScale(0);
}

void GameManager::ResumeGame() {
  Show(gamePanel, true);
  Show(gamePausePanel, false);
  gameState = GameState::PLAYING;
  scene().SetTimeScale(1);
}

void GameManager::LevelWin() {
  // What the win stores (the last level's bank, the forgotten checkpoint) is one write.
  platform::SettingsBatch levelWon(scene().settings());
  // Stopped before BankWin reads the tally's figures and seconds for the record.
  if (auto* tally = gameObject().GetComponent<LevelTally>()) tally->Stop();
  // The last level has no Next: its win is banked now, and the run is finished.
  if (IsLastLevel()) BankWin();
  // Has to come before the level and the hero are switched off below, or they would be missing
  // from the picture.
  KeepPicture(WIN_PICTURE_TINT);
  gameState = GameState::LEVEL_WIN;
  Show(gamePanel, false);
  Show(levelWinPanel, true);
  Show(player, false);
  if (GameObject* level = LevelAt(currentLevel)) level->SetActive(false);
  if (LevelCheckpoints* checkpoints = Checkpoints()) checkpoints->LevelWon();
  platform::Audio::PlayInterface(scene(), SoundNames::WIN);
}

// The size is cast before 1 is subtracted, so an empty list gives -1 instead of wrapping around,
// and level 0 then counts as the last. With 10 levels this is true from index 9 on.
bool GameManager::IsLastLevel() const { return currentLevel >= static_cast<int>(levelsList.size()) - 1; }

void GameManager::NextLevel() {
  if (IsLastLevel()) return;
  // The record, the banked coins and the next level's index reach the disk together.
  platform::SettingsBatch levelWon(scene().settings());
  // Must run before the two changes that follow: it adds coinCounter to the totals and works out
  // the next level from currentLevel.
  BankWin();
  coinCounter = 0;
  SetText(coinCounterText, std::to_string(coinCounter));
  ReleasePicture();
  Show(loadinPanel, true);
  StartLoadingRoutine();
  if (GameObject* level = LevelAt(currentLevel)) level->SetActive(false);
  currentLevel = currentLevel + 1;
  if (GameObject* level = LevelAt(currentLevel)) level->SetActive(true);
  // LevelWin hid the hero, so it is moved to the new level's marker first and only then shown
  // again.
  if (GameObject* hero = player.Get()) {
    PlaceOnStart(*hero, currentLevel);
    hero->SetActive(true);
  }
  ClearHeroKey();
  Show(gamePanel, true);
  Show(levelWinPanel, false);
  gameState = GameState::PLAYING;
  Store(Constants::CURRENT_LEVEL_PREF, currentLevel);
  // This call and BeginTally both read currentLevel, which by now names the new level.
  TellLevelStarted();
  BeginTally();
}

void GameManager::BankWin() {
  // Next or Exit may come after a win that is already banked, as the last level's is in LevelWin.
  // The flag keeps its coins from being added again until BeginTally clears it.
  if (winBanked) return;
  winBanked = true;
  // ClickOnExit calls this with no batch of its own, so the writes are grouped here as well; under
  // LevelWin and NextLevel this batch sits inside theirs.
  platform::SettingsBatch levelWon(scene().settings());
  // Without a tally or a level key no record is stored, but the coins are still banked.
  if (const auto* tally = gameObject().GetComponent<LevelTally>(); tally && !tally->levelKey().empty()) {
    LevelRecords::StoreWin(scene().settings(), tally->levelKey(), tally->Figures(), tally->seconds());
  }
  auto add = [this](const char* key, int amount) {
    // Added in 64 bits and then clamped: 2147483600 stored plus 100 collected stays at 2147483647
    // instead of overflowing.
    const int64_t total = static_cast<int64_t>(Stored(key)) + amount;
    Store(key, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
  };
  add(Constants::COIN_COUNTER_PREF, coinCounter);
  add(Constants::COINS_EVER_BANKED_PREF, coinCounter);
  // Returning here leaves the stored level as it is, rather than storing an index one past the end
  // of the list.
  if (IsLastLevel()) {
    Store(Constants::RUN_FINISHED_PREF, 1);
    return;
  }
  Store(Constants::CURRENT_LEVEL_PREF, currentLevel + 1);
  // A launch level takes precedence over the stored one at each Start, so it has to move on too,
  // or the reload after Exit would return to the level just won.
  if (LaunchLevel* launch = scene().services().Get<LaunchLevel>(); launch && launch->index >= 0) {
    launch->index = currentLevel + 1;
  }
}

// As with a win, the still is taken before the level and the hero are put away. Nothing is banked:
// the coins of a failed try stay in coinCounter and do not reach the stored totals.
void GameManager::LevelFailed() {
  if (auto* tally = gameObject().GetComponent<LevelTally>()) tally->Stop();
  KeepPicture(FAILURE_PICTURE_TINT);
  Show(levelFailedPanel, true);
  Show(gamePanel, false);
  gameState = GameState::LEVEL_FAILED;
  if (GameObject* level = LevelAt(currentLevel)) level->SetActive(false);
  Show(player, false);
  platform::Audio::PlayInterface(scene(), SoundNames::FAILURE);
  RunAdvertCadence();
}

void GameManager::ClickOnRestart() {
  // Left in the settings for the reloaded scene's Start, which then goes straight to ClickOnPlay.
  Store(Constants::RESTART_CLICK_PREF, 1);
  scene().RequestReload();
}

void GameManager::ClickOnExit() {
  // A won level is never lost: Exit on the win panel banks it as Next would, and after
  // the last level it leads to the ending first.
  if (gameState == GameState::LEVEL_WIN) {
    BankWin();
    // The state is still LEVEL_WIN while the ending is up. A second Exit from there finds the win
    // banked and ShowEnding returning false, and so falls through to the reload, as it does when
    // no ending panel is set.
    if (IsLastLevel() && ShowEnding()) return;
  }
  scene().SetTimeScale(1);
  scene().RequestReload();
}

// The level's last picture stays behind the win or failure panel, though its objects are
// put away as the flow says; only the hero's death effect plays on over it.
void GameManager::KeepPicture(platform::Color tint) {
  // A second report of the same death (spikes and the hero both) finds the level already
  // put away: the still taken first stays.
  auto* picture = platform::HeldPicture::Of(scene());
  if (picture && !picture->held()) picture->Take(tint);
}

void GameManager::ReleasePicture() {
  if (auto* picture = platform::HeldPicture::Of(scene())) picture->Release();
}

bool GameManager::ShowEnding() {
  GameObject* ending = endingPanel.Get();
  if (!ending || ending->activeSelf()) return false;
  Show(levelWinPanel, false);
  ending->SetActive(true);
  return true;
}

void GameManager::ClickOnSelectHeroBtn() {
  Show(startPanel, false);
  Show(playerSelectPanel, true);
}

void GameManager::ClickOnBack() {
  scene().log().Write("Clicked on back");
  Show(playerSelectPanel, false);
  Show(startPanel, true);
  // A purchase on the unlocking screen spent coins; the start panel shows what is left.
  SetText(startingCoinText, std::to_string(Stored(Constants::COIN_COUNTER_PREF)));
}

void GameManager::ClickOnLevelsBtn() {
  // Without a map panel the start panel has to stay, since nothing would take its place.
  if (!levelMapPanel) return;
  Show(startPanel, false);
  Show(levelMapPanel, true);
}

void GameManager::ClickOnLevelsBack() {
  Show(levelMapPanel, false);
  Show(startPanel, true);
}

// The chosen level becomes the stored level to play, so Play, a restart and the flow
// after it go on as they always do.
void GameManager::ClickOnLevel(int level) {
  if (!IsLevelOpen(level)) {
    scene().log().Write("ClickOnLevel: level " + std::to_string(level + 1) + " is locked");
    return;
  }
  currentLevel = level;
  Store(Constants::CURRENT_LEVEL_PREF, level);
  // Start prefers a launch level that is in force to the stored one, so without this a restart
  // would leave the level chosen on the map.
  if (LaunchLevel* launch = scene().services().Get<LaunchLevel>(); launch && launch->index >= 0) {
    launch->index = level;
  }
  Show(levelMapPanel, false);
  ClickOnPlay();
}

bool GameManager::IsLevelOpen(int index) const {
  if (index < 0 || index >= static_cast<int>(levelsList.size())) return false;
  // The stored level and those before it are open without a look at the records: with 3 stored,
  // indexes 0 to 3.
  if (index == 0 || index <= Stored(Constants::CURRENT_LEVEL_PREF)) return true;
  // Choosing an earlier level on the map lowers the stored index, so a win on the level before
  // opens this one as well. With 1 stored after a replay, index 5 stays open if level index 4 has
  // been won.
  const GameObject* before = LevelAt(index - 1);
  return before && Stored(LevelRecords::Key(before->name, "won").c_str()) != 0;
}

bool GameManager::heroHasKey() const {
  const HeroController* hero = RememberedHero();
  return hero && hero->HoldsKey();
}

void GameManager::StartOnNewPosition(int level) {
  if (GameObject* hero = player.Get()) PlaceOnStart(*hero, level);
}

// Reads the stored level, which may differ from currentLevel: a launch level is played without
// being stored, and BankWin stores the next index while the won level is still current.
int GameManager::GetCurrentLevel() { return Stored(Constants::CURRENT_LEVEL_PREF); }

void GameManager::ShowCharacter(int position) {
  // A bad or empty choice falls back to hero 0 without correcting the setting. If hero 0 is
  // missing too, the method returns and player keeps its former value.
  if (position < 0 || position >= static_cast<int>(playerList.size()) || !playerList[position]) {
    scene().log().Write("Stored \"" + std::string(Constants::SELECTED_HERO_PREF) + "\" " + std::to_string(position) +
                        " names no hero; showing hero 0");
    position = 0;
    if (playerList.empty() || !playerList[0]) return;
  }
  scene().log().Write("Position player: " + std::to_string(position));
  player = playerList[position];
  GameObject& hero = *player;
  hero.SetActive(true);
  PlaceOnStart(hero, currentLevel);
  hero.tag = Constants::PLAYER_TAG;
  // Looks for the controller on player, so it must follow the assignment above; the key check and
  // the jump and attack buttons then reach this hero.
  RememberHeroController();
  if (auto* camera = followCamera.Get()) camera->SetFollowTarget(hero.transform());
}

// The start panel's "Your hero" frame would otherwise show the editor's picture after
// every launch and reload, whatever hero Play is about to show.
void GameManager::ShowStoredHeroPicture() {
  if (playerSprites.empty()) return;
  const int32_t stored = Stored(Constants::SELECTED_HERO_PREF);
  // An unknown choice shows picture 0, in step with ShowCharacter's fall back to hero 0.
  const bool known = stored >= 0 && stored < static_cast<int>(playerSprites.size());
  ShowHeroPicture(playerSprites[known ? stored : 0]);
}

void GameManager::ShowHeroPicture(const platform::Sprite* picture) {
  if (auto* image = startPlayerImage.Get()) image->SetSprite(picture);
  if (auto* icon = heroesButtonImage.Get()) icon->SetSprite(picture);
}

void GameManager::GetSelectedPlayer() { ShowCharacter(Stored(Constants::SELECTED_HERO_PREF)); }

// Stores the choice and changes the pictures; the figure in the level changes only when
// ShowCharacter next runs, as on Play. The number is checked against each list by itself, so a
// hero without a picture can still be chosen.
void GameManager::ChangeCharacter(int character) {
  if (character < 0 || character >= static_cast<int>(playerList.size())) {
    scene().log().Write("ChangeCharacter: " + std::to_string(character) + " is not a hero; nothing stored");
    return;
  }
  Store(Constants::SELECTED_HERO_PREF, character);
  if (character < static_cast<int>(playerSprites.size())) ShowHeroPicture(playerSprites[character]);
}

void GameManager::IncrementCoinCounter() {
  coinCounter = coinCounter + 1;
  SetText(coinCounterText, std::to_string(coinCounter));
}

void GameManager::SetCoinCount(int coins) {
  coinCounter = coins;
  SetText(coinCounterText, std::to_string(coinCounter));
}

// Puts the banked total into the label that otherwise counts the current level's coins.
// coinCounter is not touched, so the next IncrementCoinCounter writes its own count over it.
void GameManager::ChangeCoinText() { SetText(coinCounterText, std::to_string(Stored(Constants::COIN_COUNTER_PREF))); }

void GameManager::ShowNoKeyDialog() {
  Show(noKeyDialog, true);
  StartRoutine(KEY_DIALOG_SECONDS, [this] { DisableKeyDialog(); });
}

void GameManager::DisableKeyDialog() { Show(noKeyDialog, false); }

// --- The hero controller's part ---------------------------------------------------
// What the hero's controller (CharacterManager, as a HeroController) adds to the game flow.

void GameManager::RememberHeroController() {
  // Cleared first, so a figure without a HeroController does not leave the former hero's
  // controller remembered.
  characterManager.Reset();
  const GameObject* hero = player.Get();
  auto* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
  // The reference is kept by the object's Behaviour side, and RememberedHero casts it back to the
  // interface. An object that is not both comes out as null.
  if (controller) characterManager = Ref<platform::Behaviour>(dynamic_cast<platform::Behaviour*>(controller));
}

// Null while no hero is remembered, so each caller tests the result before using it.
HeroController* GameManager::RememberedHero() const { return dynamic_cast<HeroController*>(characterManager.Get()); }

// Hero controller: hasKey <- false, so one level's key never opens the next level's door.
void GameManager::ClearHeroKey() {
  if (HeroController* hero = RememberedHero()) hero->DropKey();
}

// Hero controller: jump, as the Jump key does.
void GameManager::ClickOnJumpBtn() {
  if (HeroController* hero = RememberedHero()) hero->ClickOnJump();
}

// Hero controller: attack, as the Q key does.
void GameManager::CLickOnAttackBtn() {
  if (HeroController* hero = RememberedHero()) hero->ClickOnFire();
}

// --- Adverts ------------------------------------------------------------------------

void GameManager::StartAdverts() {
  platform::AdsSdk* sdk = platform::AdsSdk::Of(scene().services());
  // With no advert service currentAdvert stays empty, which the methods that show adverts check
  // for.
  if (!sdk) return;
  // The log outlives this scene; the callback may come after a reload.
  platform::Log* log = &scene().log();
  sdk->Initialize(
      [log](const platform::InitializationStatus& status) { log->Write("Ads status: " + status.ToString()); });
  // Asked for without waiting for the status, which goes to the log and nowhere else.
  loadInterstitial();
}

void GameManager::loadInterstitial() {
  platform::AdsSdk* sdk = platform::AdsSdk::Of(scene().services());
  if (!sdk) return;
  currentAdvert = sdk->CreateInterstitial(Constants::ANDROID_INTERSTITIAL_ID);
  const platform::AdRequest request{};
  currentAdvert->Load(request);
}

// Spaces the adverts out over failures. From 1 the counter goes to 2 and then 3 without showing
// one; the third call finds 3, shows the advert if it is loaded and sets the counter back to 1.
// The two quiet calls ask for a new advert when none is ready. A counter at 0 goes straight to the
// showing branch.
void GameManager::RunAdvertCadence() {
  const bool loaded = currentAdvert && currentAdvert->IsLoaded();
  if (gameOverCounter == 1 || gameOverCounter == 2) {
    gameOverCounter = gameOverCounter + 1;
    if (!loaded) loadInterstitial();
    return;
  }
  gameOverCounter = 0;
  if (loaded) currentAdvert->Show();
  gameOverCounter = 1;
}

void GameManager::ShowInterstitial() {
  if (currentAdvert && currentAdvert->IsLoaded()) currentAdvert->Show();
}

// --- Helpers ------------------------------------------------------------------------

GameObject* GameManager::LevelAt(int index) const {
  // An index outside the list and an empty slot both come back as null, so callers test the
  // pointer and need no range check.
  if (index < 0 || index >= static_cast<int>(levelsList.size())) return nullptr;
  return levelsList[index].Get();
}

// A start marker stands on the ground, so the hero's feet go there rather than its
// middle: it starts standing, not sunk into the ground and popping out of it.
void GameManager::PlaceOnStart(GameObject& hero, int level) const {
  if (const platform::Transform* start = StartAt(level)) PlaceOn(hero, *start);
}

void GameManager::PlaceHeroAt(const platform::Transform& spot) {
  if (GameObject* hero = player.Get()) PlaceOn(*hero, spot);
}

void GameManager::PlaceOn(GameObject& hero, const platform::Transform& spot) {
  platform::Vec3 position = spot.position();
  const auto* controller = hero.GetComponent<HeroController>();
  if (const platform::Transform* feet = controller ? controller->Feet() : nullptr) {
    // Shifts the hero by the distance between its origin and its feet. With the spot at y 0, the
    // origin at 2 and the feet at 1, y becomes 0 - (1 - 2) = 1, which puts the feet at 0. Without
    // feet to ask for, the origin itself goes on the spot.
    position.y -= feet->position().y - hero.transform().position().y;
  }
  hero.transform().SetPosition(position);
}

void GameManager::TellLevelStarted() {
  GameObject* level = LevelAt(currentLevel);
  LevelCheckpoints* checkpoints = Checkpoints();
  if (level && checkpoints) checkpoints->LevelStarted(currentLevel, *level);
}

LevelCheckpoints* GameManager::Checkpoints() const { return gameObject().GetComponent<LevelCheckpoints>(); }

platform::Transform* GameManager::StartAt(int index) const {
  if (index < 0 || index >= static_cast<int>(startingPositionsList.size())) return nullptr;
  return startingPositionsList[index].Get();
}

void GameManager::Show(const Ref<GameObject>& object, bool visible) {
  // An unset reference is passed over, so the flow carries on in a scene that lacks the panel.
  if (GameObject* o = object.Get()) o->SetActive(visible);
}

void GameManager::SetText(const Ref<platform::TextLabel>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

int32_t GameManager::Stored(const char* key) const { return scene().settings().GetInt(key); }

void GameManager::Store(const char* key, int32_t value) const { scene().settings().SetInt(key, value); }

void GameManager::Validate(platform::Validator& validator) const {
  if (levelsList.empty()) validator.Fault(*this, "levelsList", "the game needs at least one level");
  // PlaceOnStart does nothing for a level without a marker, which would leave the hero where it
  // last stood. Spare entries are accepted.
  if (startingPositionsList.size() < levelsList.size()) {
    validator.Fault(*this, "startingPositionsList",
                    "has " + std::to_string(startingPositionsList.size()) + " entries for " +
                        std::to_string(levelsList.size()) + " levels");
  }
  // The level rules come from a service; where none is registered, the levels' contents are not
  // checked here.
  if (const auto* rules = validator.scene().services().Get<LevelRulesCheck>()) {
    for (const auto& level : levelsList) {
      if (const GameObject* object = level.Get()) rules->Check(*object, validator);
    }
  }
  // The stored hero number indexes this list and playerSprites alike, so both need one entry per
  // hero.
  if (playerList.size() != static_cast<size_t>(HERO_COUNT)) {
    validator.Fault(*this, "playerList", "expected the " + std::to_string(HERO_COUNT) + " hero figures");
  }
  if (playerSprites.size() != static_cast<size_t>(HERO_COUNT)) {
    validator.Fault(*this, "playerSprites", "expected the " + std::to_string(HERO_COUNT) + " hero pictures");
  }
}

}  // namespace game
