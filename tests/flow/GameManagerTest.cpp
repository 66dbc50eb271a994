/*
 * Drives the game flow controller through the calls its panels and the gameplay make, then reads
 * the outcome from the panels, labels, hero and level objects, time scale and stored settings.
 * Stored choices are written first, one frame runs the scene's start, and only then does a click
 * on play begin a level. Tests that end in a scene reload run one more frame, because the rebuilt
 * scene has to start again before it can be checked. Settings outlive a reload, so they carry the
 * level, the hero and the restart request across it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/Constants.h"
#include "flow/FlowScene.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/HeldPicture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"

namespace game::testing {
namespace {

// The label's text each time it changes, over at most `frames` frames.
std::vector<std::string> LabelChanges(FlowScene& s, const std::string& path, int frames) {
  // The list opens with the text shown before any frame runs. Each later text is compared only
  // with the last one kept, so a text that stays adds nothing, while one that comes back after a
  // change is listed again.
  std::vector<std::string> seen{s.Text(path)};
  for (int i = 0; i < frames; ++i) {
    s.Frames(1);
    if (s.Text(path) != seen.back()) seen.push_back(s.Text(path));
  }
  return seen;
}

// Every test gets its own five-level scene, valid level indexes 0 to 4, and nothing has started
// when the test body begins. Settings must therefore be written before Launch or Play if the start
// is to see them.
class GameManagerTest : public ::testing::Test {
 protected:
  void Launch() { s.Frames(1); }
  void Play() {
    Launch();
    s.manager().ClickOnPlay();
  }
  FlowScene s{5};
};

TEST_F(GameManagerTest, FirstLaunchOpensTheStartPanelWithNoCoins) {
  Launch();
  EXPECT_EQ(s.manager().gameState, GameState::STARTING);
  EXPECT_TRUE(s.Shown("/Canvas/StartPanel"));
  for (const char* hidden : {"GamePanel", "PausePanel", "WinPanel", "FailedPanel"}) {
    EXPECT_FALSE(s.Shown(std::string("/Canvas/") + hidden)) << hidden;
  }
  EXPECT_EQ(s.Text("/Canvas/StartPanel/Coins"), "0");
  EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), "0");
  EXPECT_EQ(s.scene().timeScale(), 1);
  EXPECT_EQ(s.settings().GetInt(Constants::RESTART_CLICK_PREF), 0);
}

// The level's still is taken as it fails or is won, while its objects are still there:
// once, however many times the same death is reported, and let go as play goes on.
TEST_F(GameManagerTest, TheLevelsStillIsTakenOnceAtItsEndAndLetGoByPlay) {
  platform::HeldPicture picture;
  int taken = 0;
  bool levelShown = false;
  // The taker notes whether the level was still active at the moment of the call; checking after
  // LevelFailed returns would be too late, since the level is hidden by then. Returning true
  // reports a picture taken, which is what makes held() true.
  picture.SetTaker([&] {
    ++taken;
    levelShown = s.Level(0).activeSelf();
    return true;
  });
  s.services().Set<platform::HeldPicture>(&picture);
  Play();
  s.Frames(1);
  EXPECT_FALSE(picture.held());
  s.manager().LevelFailed();
  s.manager().LevelFailed();
  EXPECT_EQ(taken, 1);
  EXPECT_TRUE(levelShown) << "taken before the level is put away";
  EXPECT_TRUE(picture.held());
  // Playing on from the failed level drops the picture and also readies the next one: the win
  // below takes a second still, so the count goes to 2.
  s.manager().ClickOnPlay();
  EXPECT_FALSE(picture.held());
  s.manager().LevelWin();
  EXPECT_EQ(taken, 2);
  s.manager().NextLevel();
  EXPECT_FALSE(picture.held());
}

// Nothing is stored here, so both indexes read as 0: the first hero at the first level's start
// marker.
TEST_F(GameManagerTest, PlayShowsTheStoredHeroAtTheStartOfTheStoredLevel) {
  Play();
  EXPECT_EQ(s.manager().gameState, GameState::PLAYING);
  EXPECT_TRUE(s.Level(0).activeSelf());
  EXPECT_FALSE(s.Level(1).activeSelf());
  platform::GameObject& hero = s.Hero(0);
  EXPECT_TRUE(hero.activeSelf());
  EXPECT_EQ(hero.tag, "Player");
  EXPECT_EQ(hero.transform().position(), s.StartOf(0));
  // The tag must lead to this very hero and the camera must follow its transform, or other objects
  // would act on a figure that is not being played.
  EXPECT_EQ(s.scene().FindWithTag(Constants::PLAYER_TAG), &hero);
  EXPECT_EQ(s.scene().FindByPath("/Camera")->GetComponent<platform::FollowCamera>()->target.Get(), &hero.transform());
  EXPECT_TRUE(s.log().Contains("Position player: 0"));
  EXPECT_TRUE(s.Shown("/Canvas/GamePanel"));
  EXPECT_TRUE(s.Shown("/Canvas/LoadingPanel"));
  EXPECT_FALSE(s.Shown("/Canvas/StartPanel"));
}

TEST_F(GameManagerTest, LoadingCountsInStepsOfFiveThenRests) {
  Play();
  std::vector<std::string> expected{"0.0"};
  // Nineteen steps, 5% to 95%, stand between two resting "0.0" texts. 100% is never shown: the
  // label goes from 95% straight back to rest as the panel closes.
  for (int p = 5; p <= 95; p += 5) expected.push_back(std::to_string(p) + "%");
  expected.push_back("0.0");
  EXPECT_EQ(LabelChanges(s, "/Canvas/LoadingPanel/Percent", 200), expected);
  EXPECT_FALSE(s.Shown("/Canvas/LoadingPanel"));
  EXPECT_EQ(s.Find("/Canvas/LoadingPanel/Bar").GetComponent<platform::Slider>()->value(), 0);
}

TEST_F(GameManagerTest, PauseHaltsTheLoadingUntilResume) {
  Play();
  s.Frames(31);
  const std::string before = s.Text("/Canvas/LoadingPanel/Percent");
  // Five steps have passed by now. Asserting it proves the pause falls in the middle of the
  // loading, without which the unchanged text below would show nothing.
  ASSERT_EQ(before, "25%");
  s.manager().PauseGame();
  s.Frames(120);
  EXPECT_EQ(s.Text("/Canvas/LoadingPanel/Percent"), before);
  EXPECT_TRUE(s.Shown("/Canvas/LoadingPanel"));
  s.manager().ResumeGame();
  // Enough frames for the remaining steps, so the loading picks up where it stopped and finishes
  // by itself after the resume.
  s.Frames(200);
  EXPECT_EQ(s.Text("/Canvas/LoadingPanel/Percent"), "0.0");
  EXPECT_FALSE(s.Shown("/Canvas/LoadingPanel"));
}

TEST_F(GameManagerTest, PauseNamesTheLevelCountedFromOne) {
  // The stored index counts from 0 and the label from 1, so index 4, the last of five levels,
  // reads "LEVEL 5". Each case builds its own scene to start from fresh settings.
  for (const auto& [level, label] : std::vector<std::pair<int, std::string>>{{0, "LEVEL 1"}, {4, "LEVEL 5"}}) {
    FlowScene scene(5);
    scene.settings().SetInt(Constants::CURRENT_LEVEL_PREF, level);
    scene.Frames(1);
    scene.manager().ClickOnPlay();
    scene.manager().PauseGame();
    EXPECT_EQ(scene.Text("/Canvas/PausePanel/Level"), label);
    EXPECT_EQ(scene.manager().gameState, GameState::PAUSED);
    EXPECT_EQ(scene.scene().timeScale(), 0);
    EXPECT_TRUE(scene.Shown("/Canvas/PausePanel"));
    EXPECT_FALSE(scene.Shown("/Canvas/GamePanel"));
    scene.manager().ResumeGame();
    EXPECT_EQ(scene.manager().gameState, GameState::PLAYING);
    EXPECT_EQ(scene.scene().timeScale(), 1);
  }
}

TEST_F(GameManagerTest, ExitFromPauseReloadsOntoTheStartPanelAtFullSpeed) {
  Play();
  s.manager().PauseGame();
  s.manager().ClickOnExit();
  // A reload keeps the time scale, so leaving the pause has to put it back to 1 beforehand;
  // otherwise the rebuilt scene would come up halted at 0.
  EXPECT_EQ(s.scene().timeScale(), 1);
  ASSERT_TRUE(s.FramesUntilReload());
  s.Frames(1);
  EXPECT_EQ(s.manager().gameState, GameState::STARTING);
  EXPECT_TRUE(s.Shown("/Canvas/StartPanel"));
  EXPECT_FALSE(s.Shown("/Canvas/PausePanel"));
  EXPECT_FALSE(s.Level(0).activeSelf());
  EXPECT_EQ(s.scene().timeScale(), 1);
}

// The bank and the level's own count are separate numbers: 7 banked plus 2 picked up gives 9
// stored, while the game panel shows only the 2 and goes back to 0 for the next level.
TEST_F(GameManagerTest, NextLevelBanksCoinsStoresTheLevelAndMovesTheSameHero) {
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, 7);
  Play();
  s.manager().IncrementCoinCounter();
  s.manager().IncrementCoinCounter();
  EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), "2");
  s.manager().LevelWin();
  EXPECT_EQ(s.manager().gameState, GameState::LEVEL_WIN);
  EXPECT_FALSE(s.Hero(0).activeSelf());
  EXPECT_FALSE(s.Level(0).activeSelf());
  EXPECT_TRUE(s.Shown("/Canvas/WinPanel"));

  s.manager().NextLevel();
  EXPECT_EQ(s.settings().GetInt(Constants::COIN_COUNTER_PREF), 9);
  EXPECT_EQ(s.settings().GetInt(Constants::CURRENT_LEVEL_PREF), 1);
  EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), "0");
  EXPECT_EQ(s.manager().gameState, GameState::PLAYING);
  EXPECT_TRUE(s.Level(1).activeSelf());
  EXPECT_FALSE(s.Level(0).activeSelf());
  // The win hid this hero; the next level shows the same object again, moved to the new start
  // marker.
  EXPECT_TRUE(s.Hero(0).activeSelf());
  EXPECT_EQ(s.Hero(0).transform().position(), s.StartOf(1));
  EXPECT_TRUE(s.Shown("/Canvas/LoadingPanel"));
  EXPECT_TRUE(s.Shown("/Canvas/GamePanel"));
  EXPECT_FALSE(s.Shown("/Canvas/WinPanel"));
}

TEST_F(GameManagerTest, NextLevelOnTheLastLevelChangesNothing) {
  s.settings().SetInt(Constants::CURRENT_LEVEL_PREF, 4);
  Play();
  s.manager().IncrementCoinCounter();
  s.manager().LevelWin();
  // Comparing the whole set of stored values catches any write at all. With no level after index
  // 4, the coin is not banked either and stays in the running count.
  const auto settingsBefore = s.settings().values();
  s.manager().NextLevel();
  EXPECT_EQ(s.settings().values(), settingsBefore);
  EXPECT_EQ(s.manager().gameState, GameState::LEVEL_WIN);
  EXPECT_TRUE(s.Shown("/Canvas/WinPanel"));
  EXPECT_EQ(s.manager().coinCount(), 1);
  EXPECT_FALSE(s.Level(4).activeSelf());
}

TEST_F(GameManagerTest, RestartAfterAFailureReplaysTheLevelStraightAway) {
  s.settings().SetInt(Constants::CURRENT_LEVEL_PREF, 2);
  s.settings().SetInt(Constants::SELECTED_HERO_PREF, 1);
  Play();
  s.manager().IncrementCoinCounter();
  s.manager().LevelFailed();
  EXPECT_EQ(s.manager().gameState, GameState::LEVEL_FAILED);
  EXPECT_TRUE(s.Shown("/Canvas/FailedPanel"));
  EXPECT_FALSE(s.Level(2).activeSelf());
  EXPECT_FALSE(s.Hero(1).activeSelf());

  s.manager().ClickOnRestart();
  // The stored 1 is the only thing telling the rebuilt scene to skip the start panel. It is back
  // to 0 once that start has used it, so a later launch opens on the start panel again.
  EXPECT_EQ(s.settings().GetInt(Constants::RESTART_CLICK_PREF), 1);
  ASSERT_TRUE(s.FramesUntilReload());
  s.Frames(1);
  EXPECT_EQ(s.manager().gameState, GameState::PLAYING);
  EXPECT_FALSE(s.Shown("/Canvas/StartPanel"));
  EXPECT_TRUE(s.Level(2).activeSelf());
  EXPECT_TRUE(s.Hero(1).activeSelf());
  EXPECT_EQ(s.Hero(1).transform().position(), s.StartOf(2));
  // A failed level's coin is lost: the count lives in the scene, not in the settings.
  EXPECT_EQ(s.manager().coinCount(), 0);
  EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), "0");
  EXPECT_EQ(s.settings().GetInt(Constants::RESTART_CLICK_PREF), 0);
}

TEST_F(GameManagerTest, StoredIndexesOutsideTheGameFallBackWithoutTouchingTheFile) {
  struct Case {
    int level;
    int hero;
    int playedLevel;
    int shownHero;
  };
  // Two levels and four heroes make 9, -1, 7 and -3 out of range. Level and hero fall back
  // separately: level 1 with hero 7 still plays level 1, but with hero 0.
  for (const Case& c : {Case{9, 0, 0, 0}, Case{-1, 0, 0, 0}, Case{1, 7, 1, 0}, Case{1, -3, 1, 0}}) {
    FlowScene scene(2);
    scene.settings().SetInt(Constants::CURRENT_LEVEL_PREF, c.level);
    scene.settings().SetInt(Constants::SELECTED_HERO_PREF, c.hero);
    const auto stored = scene.settings().values();
    scene.Frames(1);
    scene.manager().ClickOnPlay();
    scene.Frames(1);
    SCOPED_TRACE("level " + std::to_string(c.level) + ", hero " + std::to_string(c.hero));
    EXPECT_TRUE(scene.Level(c.playedLevel).activeSelf());
    EXPECT_TRUE(scene.Hero(c.shownHero).activeSelf());
    EXPECT_EQ(scene.Hero(c.shownHero).transform().position(), scene.StartOf(c.playedLevel));
    EXPECT_TRUE(scene.log().Contains("Position player: " + std::to_string(c.shownHero)));
    auto after = scene.settings().values();
    // The restart flag may be written by the flow itself, so it is left out of the comparison; the
    // bad indexes must stay stored as they were.
    after.erase(Constants::RESTART_CLICK_PREF);
    EXPECT_EQ(after, stored);
    // This returns the stored number, not the one played: 9 here while level 0 is running.
    EXPECT_EQ(scene.manager().GetCurrentLevel(), c.level);
  }
}

TEST_F(GameManagerTest, SelectHeroPanelSwitchesAndBackLogs) {
  Launch();
  s.manager().ClickOnSelectHeroBtn();
  EXPECT_FALSE(s.Shown("/Canvas/StartPanel"));
  EXPECT_TRUE(s.Shown("/Canvas/SelectPanel"));
  // The bank changes while the select panel is open, so the 50 below shows that going back reads
  // the coins afresh.
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, 50);
  s.manager().ClickOnBack();
  EXPECT_TRUE(s.log().Contains("Clicked on back"));
  EXPECT_TRUE(s.Shown("/Canvas/StartPanel"));
  EXPECT_FALSE(s.Shown("/Canvas/SelectPanel"));
  EXPECT_EQ(s.Text("/Canvas/StartPanel/Coins"), "50");
  EXPECT_EQ(s.manager().gameState, GameState::STARTING);
}

// The start panel's picture and the Heroes button's icon both show the chosen hero.
TEST_F(GameManagerTest, ChangeCharacterStoresTheHeroAndShowsItsPicture) {
  s.settings().SetInt(Constants::SELECTED_HERO_PREF, 1);
  // The icon is attached before the launch because the start already fills in the stored hero's
  // picture.
  platform::UiImage& icon = s.Object("HeroesIcon", &s.Find("/Canvas/StartPanel")).AddComponent<platform::UiImage>();
  s.manager().heroesButtonImage = icon;
  Launch();
  EXPECT_EQ(icon.sprite, &FlowScene::Portraits()[1]);
  s.manager().ChangeCharacter(3);
  EXPECT_EQ(s.settings().GetInt(Constants::SELECTED_HERO_PREF), 3);
  EXPECT_EQ(s.Find("/Canvas/StartPanel/Portrait").GetComponent<platform::UiImage>()->sprite,
            &FlowScene::Portraits()[3]);
  EXPECT_EQ(icon.sprite, &FlowScene::Portraits()[3]);
  // Heroes are numbered 0 to 3, so 4 is refused and the earlier choice stays stored.
  s.manager().ChangeCharacter(4);
  EXPECT_EQ(s.settings().GetInt(Constants::SELECTED_HERO_PREF), 3);
}

TEST_F(GameManagerTest, CoinTextShowsTheBankUntilTheNextCoin) {
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, 120);
  Play();
  // This writes the bank, 120, over the level's own count in the same label. The next coin writes
  // the count again, giving 1 and not 121.
  s.manager().ChangeCoinText();
  EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), "120");
  s.manager().IncrementCoinCounter();
  EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), "1");
}

TEST_F(GameManagerTest, NoKeyDialogHidesTwoSecondsAfterTheEarliestPendingCall) {
  Play();
  s.manager().ShowNoKeyDialog();
  // Two seconds are 120 frames. The first call's wait ends at 90 + 29 + 1 = 120, although the
  // second call came at frame 90 and its own wait runs to frame 210.
  s.Frames(90);
  s.manager().ShowNoKeyDialog();
  s.Frames(29);
  EXPECT_TRUE(s.Shown("/Canvas/NoKeyDialog"));
  s.Frames(1);
  EXPECT_FALSE(s.Shown("/Canvas/NoKeyDialog"));
  // The second call's own wait ends later and hides an already hidden dialog.
  s.Frames(120);
  EXPECT_FALSE(s.Shown("/Canvas/NoKeyDialog"));
}

TEST_F(GameManagerTest, NoKeyDialogStaysOpenWhilePaused) {
  Play();
  s.manager().ShowNoKeyDialog();
  s.manager().PauseGame();
  // Far more than the 120 frames the dialog would last in play; with the time scale at 0 its wait
  // makes no progress.
  s.Frames(300);
  EXPECT_TRUE(s.Shown("/Canvas/NoKeyDialog"));
}

TEST_F(GameManagerTest, StartOnNewPositionMovesTheHero) {
  Play();
  s.manager().StartOnNewPosition(3);
  EXPECT_EQ(s.Hero(0).transform().position(), s.StartOf(3));
  // There is no level 17, so the call leaves the hero where the last valid one put it.
  s.manager().StartOnNewPosition(17);
  EXPECT_EQ(s.Hero(0).transform().position(), s.StartOf(3));
}

}  // namespace
}  // namespace game::testing
