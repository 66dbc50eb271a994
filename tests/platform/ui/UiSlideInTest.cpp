#include <gtest/gtest.h>

#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlideIn.h"
#include "support/TestScene.h"

namespace platform {
namespace {

// A box shown, hidden and shown again: each showing starts away, holds through the
// delay, eases home and stays there, in real time even while the game is paused.
TEST(UiSlideInTest, EachShowingStartsAwayHoldsThenEasesHome) {
  cavekey::testing::TestScene ts;
  GameObject& box = ts.Object("Box");
  box.SetActive(false);
  UiRect& rect = box.AddComponent<UiRect>();
  rect.anchoredPosition = {10, 20};
  UiSlideIn& slide = box.AddComponent<UiSlideIn>();
  slide.offset = {0, -600};
  slide.delay = 0.5f;
  slide.duration = 0.5f;
  ts.scene().SetTimeScale(0);

  for (int showing = 0; showing < 2; ++showing) {
    box.SetActive(true);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{10, -580})) << showing;
    ts.Frames(24);  // 0.4 s: still waiting
    EXPECT_EQ(rect.anchoredPosition, (Vec2{10, -580})) << showing;
    ts.Frames(18);  // 0.7 s: on its way, past half of it already
    EXPECT_GT(rect.anchoredPosition.y, -290) << showing;
    EXPECT_LT(rect.anchoredPosition.y, 20) << showing;
    ts.Frames(30);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{10, 20})) << showing;
    EXPECT_TRUE(slide.arrived());
    box.SetActive(false);
  }
}

}  // namespace
}  // namespace platform
