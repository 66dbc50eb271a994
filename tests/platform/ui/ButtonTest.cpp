/*
 * Checks how a button finds and calls its operation, what is reported when the binding is wrong,
 * and which label and look it shows. The operations land on the fixture's receiver, whose list of
 * calls is the evidence for most press tests. Binding mistakes are seen from two sides: a
 * validation pass over the scene, and a press that fails while running.
 */
#include "UiFixture.h"
#include "platform/core/Validator.h"
#include "platform/ui/TextLabel.h"

namespace platform::test {
namespace {

class ButtonTest : public UiFixture {
 protected:
  // Runs Validate on every component of every object with one shared validator, so the faults come
  // back in the order the scene is walked. The list is returned by value because the validator is
  // local.
  std::vector<std::string> Faults() {
    Validator validator(scene(), nullptr);
    scene().ForEachObject([&](GameObject& object) {
      for (const auto& c : object.components()) c->Validate(validator);
    });
    return validator.faults();
  }
};

TEST_F(ButtonTest, ABoundIntArgumentReachesTheOperation) {
  Button& button = AddButton("Calvo", 0, 0, 200, 100, nullptr, "ClickOnSelectButton");
  button.argument = 2;
  // The middle of the 200 x 100 button; Tap sends the press and the release as two separate
  // frames.
  Tap(Window(100, 50));
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ClickOnSelectButton(2)"}));
}

TEST_F(ButtonTest, AQualifiedNamePicksTheComponentOfThatType) {
  Button& button = AddButton("Play", 0, 0);
  button.operation = "UiReceiver.ClickOnPlay";
  EXPECT_TRUE(button.Press());
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ClickOnPlay"}));

  // A Canvas exists in the scene, but on another object. The qualifier is matched against the
  // target's own components, so the press fails and the call count stays at 1.
  button.operation = "Canvas.ClickOnPlay";
  EXPECT_FALSE(button.Press());
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(ButtonTest, BindingFaultsAreReportedByTheContentCheck) {
  AddButton("Good", 0, 0);
  AddButton("Missing", 0, 0, 200, 100, nullptr, "ClickOnNothing");
  AddButton("NoTarget", 0, 0).target.Reset();
  // ClickOnPlay takes no argument, so setting one is a fault even though the operation itself is
  // found.
  AddButton("NeedlessArgument", 0, 0).argument = 3;
  const auto faults = Faults();
  // An assertion that stops the test, since the lines below index the list. The order follows
  // creation: Missing, NoTarget, NeedlessArgument, with nothing from Good.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("/Canvas/Missing"), std::string::npos);
  EXPECT_NE(faults[0].find("Button.operation"), std::string::npos);
  EXPECT_NE(faults[0].find("no component on \"/Manager\" has an operation \"ClickOnNothing\""), std::string::npos);
  EXPECT_NE(faults[1].find("Button.target"), std::string::npos);
  EXPECT_NE(faults[2].find("Button.argument"), std::string::npos);
}

TEST_F(ButtonTest, AnUnboundPressCallsNothingAndSaysWhyOnce) {
  Button& button = AddButton("Broken", 0, 0, 200, 100, nullptr, "ClickOnNothing");
  EXPECT_FALSE(button.Press());
  EXPECT_TRUE(receiver->calls.empty());
  ASSERT_EQ(test.log().captured().size(), 1u);
  EXPECT_NE(test.log().captured()[0].find("Button \"/Canvas/Broken\""), std::string::npos);
}

TEST_F(ButtonTest, TheLabelIsTheFirstActiveTextBelowTheButton) {
  Button& button = AddButton("Select", 0, 0);
  GameObject& hidden = test.Object("Hidden", &button.gameObject());
  hidden.AddComponent<TextLabel>().text = "hidden";
  // The hidden label comes first among the children, so it would be picked if inactive objects
  // were not passed over. The expected one sits a level deeper, under a frame without text.
  hidden.SetActive(false);
  GameObject& frame = test.Object("Frame", &button.gameObject());
  auto& label = test.Object("Text", &frame).AddComponent<TextLabel>();
  EXPECT_EQ(button.Label(), &label);
}

TEST_F(ButtonTest, LooksFollowTheStateWithSpritesBeforeTints) {
  Button& button = AddButton("Play", 0, 0);
  Sprite pressed;
  button.pressedSprite = &pressed;
  button.SetState(ButtonState::PRESSED);
  EXPECT_EQ(button.Look().sprite, &pressed);
  // With a sprite for the state the tint stays at its default, so the artwork is not coloured as
  // well. Hover has no sprite here and falls back to its tint.
  EXPECT_EQ(button.Look().tint, (Color{}));
  button.SetState(ButtonState::HOVER);
  EXPECT_EQ(button.Look().sprite, nullptr);
  EXPECT_EQ(button.Look().tint, button.hoverTint);
  button.interactable = false;
  // No SetState call is needed: interactable = false overrides the HOVER set just before.
  EXPECT_EQ(button.state(), ButtonState::DISABLED);
  EXPECT_EQ(button.Look().tint, button.disabledTint);
}

}  // namespace
}  // namespace platform::test
