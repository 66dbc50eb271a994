/*
 * Tests two small components that react to the game state, each added to a FlowScene before its
 * first frame. One pauses a running game when the window loses focus; the other picks what the win
 * panel offers after a level.
 */
#include <gtest/gtest.h>

#include "flow/Constants.h"
#include "flow/FlowScene.h"
#include "flow/PauseOnFocusLoss.h"
#include "flow/WinPanelController.h"
#include "platform/input/Input.h"

namespace game::testing {
namespace {

TEST(PauseOnFocusLossTest, LosingFocusPausesOnlyDuringPlay) {
  for (const bool playing : {true, false}) {
    FlowScene s;
    platform::Input input;
    s.services().Set<platform::Input>(&input);
    s.Find("/GameManager").AddComponent<PauseOnFocusLoss>();
    s.Frames(1);
    // Without this press the game is still on the start panel, where losing focus must leave the
    // state and the time scale alone.
    if (playing) s.manager().ClickOnPlay();
    input.BeginFrame();
    input.SetFocused(false);
    s.Frames(1);
    EXPECT_EQ(s.manager().gameState, playing ? GameState::PAUSED : GameState::STARTING);
    EXPECT_EQ(s.scene().timeScale(), playing ? 0 : 1);
  }
}

TEST(WinPanelControllerTest, TheLastLevelOffersExitInsteadOfNext) {
  // Of the three levels, index 2 is the last and index 0 has a successor.
  for (const int level : {0, 2}) {
    FlowScene s(3);
    s.settings().SetInt(Constants::CURRENT_LEVEL_PREF, level);
    platform::GameObject& panel = s.Find("/Canvas/WinPanel");
    auto& view = panel.AddComponent<WinPanelController>();
    view.nextButton = s.Object("Next", &panel);
    view.lastLevelMessage = s.Object("AllKeys", &panel);
    s.Frames(1);
    s.manager().ClickOnPlay();
    s.manager().LevelWin();
    const bool last = level == 2;
    EXPECT_EQ(s.Shown("/Canvas/WinPanel/Next"), !last);
    EXPECT_EQ(s.Shown("/Canvas/WinPanel/AllKeys"), last);
  }
}

}  // namespace
}  // namespace game::testing
