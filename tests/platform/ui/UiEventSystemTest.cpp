#include <SDL_keycode.h>

#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/UiImage.h"

namespace platform::test {
namespace {

using Calls = std::vector<std::string>;

class UiEventSystemTest : public UiFixture {};

TEST_F(UiEventSystemTest, APressCountsOnlyWhenThePointerLiftsInsideTheButtonItWentDownOn) {
  AddButton("Play", 100, 100);  // canvas 100..300 x 100..200
  const Vec2 inside = Window(150, 150);
  const Vec2 outside = Window(600, 600);

  Pointer(inside, true, false, true);
  EXPECT_TRUE(receiver->calls.empty()) << "nothing on the way down";
  Pointer(outside, false, true, false);
  EXPECT_TRUE(receiver->calls.empty()) << "lifted outside";

  Pointer(outside, true, false, true);
  Pointer(inside, false, true, false);
  EXPECT_TRUE(receiver->calls.empty()) << "went down outside";

  Pointer(inside, true, false, true);
  Pointer(outside, false, false, true);  // slides off and back on
  Pointer(inside, false, true, false);
  EXPECT_EQ(receiver->calls, Calls{"ClickOnPlay"});

  // A tap shorter than a frame shows both edges at once.
  Pointer(inside, true, true, false);
  EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(UiEventSystemTest, PressOnDownButtonsFireAtOnceAndNotAgainOnRelease) {
  AddButton("Jump", 100, 100).pressOnDown = true;
  Pointer(Window(150, 150), true, false, true);
  EXPECT_EQ(receiver->calls.size(), 1u);
  Pointer(Window(150, 150), false, true, false);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(UiEventSystemTest, HiddenAndDisabledButtonsTakeNoPresses) {
  GameObject& panel = test.Object("Panel", &canvas->gameObject());
  Button& hidden = AddButton("Hidden", 100, 100, 200, 100, &panel);
  Button& disabled = AddButton("Disabled", 600, 100);
  disabled.interactable = false;
  panel.SetActive(false);

  Tap(Window(150, 150));
  Tap(Window(650, 150));
  EXPECT_FALSE(events.ClickByName(scene(), "Hidden"));
  EXPECT_FALSE(events.ClickByName(scene(), "Disabled"));
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_TRUE(test.log().Contains("click: no active, interactable button named \"Hidden\""));

  // Hidden between going down and lifting: no press either.
  panel.SetActive(true);
  Pointer(Window(150, 150), true, false, true);
  panel.SetActive(false);
  Pointer(Window(150, 150), false, true, false);
  EXPECT_TRUE(receiver->calls.empty());

  panel.SetActive(true);
  EXPECT_TRUE(events.ClickByName(scene(), "Hidden"));
  EXPECT_EQ(receiver->calls, Calls{"ClickOnPlay"});
  (void)hidden;
}

TEST_F(UiEventSystemTest, AnImageInFrontKeepsPressesFromButtonsBehindIt) {
  AddButton("Play", 100, 100);
  GameObject& dialog = test.Object("Dialog", &canvas->gameObject());
  Place(dialog, 0, 0, 1920, 1080);
  dialog.AddComponent<UiImage>();
  Tap(Window(150, 150));
  EXPECT_TRUE(receiver->calls.empty());

  dialog.GetComponent<UiImage>()->raycastTarget = false;
  Tap(Window(150, 150));
  EXPECT_EQ(receiver->calls.size(), 1u);
}

// Buttons in a 2 x 2 grid, pressed by keyboard focus.
class FocusTest : public UiEventSystemTest {
 protected:
  FocusTest() {
    const char* names[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    for (int i = 0; i < 4; ++i) {
      Button& b =
          AddButton(names[i], 400.0f + 600 * (i % 2), 600.0f - 300 * (i / 2), 200, 100, nullptr, "ClickOnSelectButton");
      b.argument = i;
      grid[i] = &b;
    }
  }
  static UiInputState Key(bool UiInputState::*flag) {
    UiInputState s;
    s.*flag = true;
    return s;
  }
  std::string Focused() const { return events.focused() ? events.focused()->gameObject().name : "none"; }

  Button* grid[4] = {};
};

TEST_F(FocusTest, ArrowsMoveToTheNearestButtonThatWay) {
  Keys(Key(&UiInputState::right));
  EXPECT_EQ(Focused(), "TopLeft") << "the first key only shows the focus";
  EXPECT_TRUE(events.focusVisible());
  EXPECT_EQ(grid[0]->state(), ButtonState::FOCUSED);

  struct Step {
    bool UiInputState::*key;
    const char* expected;
  };
  const Step steps[] = {
      {&UiInputState::right, "TopRight"},       {&UiInputState::right, "TopRight"},
      {&UiInputState::down, "BottomRight"},     {&UiInputState::left, "BottomLeft"},
      {&UiInputState::down, "BottomLeft"},      {&UiInputState::up, "TopLeft"},
      {&UiInputState::tabForward, "TopRight"},  {&UiInputState::tabForward, "BottomLeft"},
      {&UiInputState::tabBackward, "TopRight"},
  };
  for (const Step& step : steps) {
    Keys(Key(step.key));
    EXPECT_EQ(Focused(), step.expected);
  }
  Keys(Key(&UiInputState::submit));
  EXPECT_EQ(receiver->calls, Calls{"ClickOnSelectButton(1)"});
  EXPECT_EQ(grid[0]->state(), ButtonState::NORMAL);
}

// The pointer resting on a button shows it hovered, except on the focused button, whose
// frame stays: a keyboard player whose mouse happens to sit there still sees the focus.
TEST_F(FocusTest, TheFocusFrameOutranksThePointerResting) {
  Keys(Key(&UiInputState::right));
  UiInputState resting;
  resting.hoverPosition = Window(450, 650);
  Keys(resting);
  EXPECT_EQ(grid[0]->state(), ButtonState::FOCUSED);
  resting.hoverPosition = Window(1050, 650);
  Keys(resting);
  EXPECT_EQ(grid[0]->state(), ButtonState::FOCUSED);
  EXPECT_EQ(grid[1]->state(), ButtonState::HOVER);
}

TEST_F(FocusTest, HiddenOrNonNavigableButtonsAreSkippedAndLosingFocusMovesItToTheFirst) {
  grid[1]->gameObject().SetActive(false);
  grid[2]->navigable = false;
  Keys(Key(&UiInputState::down));
  Keys(Key(&UiInputState::right));
  EXPECT_EQ(Focused(), "BottomRight") << "nearest to the right, as the top right one is hidden";
  Keys(Key(&UiInputState::left));
  EXPECT_EQ(Focused(), "TopLeft") << "the bottom left one takes no focus";

  Keys(Key(&UiInputState::right));
  grid[3]->gameObject().SetActive(false);
  Keys(UiInputState{});
  EXPECT_EQ(Focused(), "TopLeft");
}

TEST_F(FocusTest, BackPressesTheFrontMostVisibleBackButton) {
  grid[0]->isBackButton = true;
  grid[3]->isBackButton = true;
  grid[3]->navigable = false;  // the pause button during play
  Keys(Key(&UiInputState::back));
  EXPECT_EQ(receiver->calls, Calls{"ClickOnSelectButton(3)"});
  grid[3]->gameObject().SetActive(false);
  Keys(Key(&UiInputState::back));
  EXPECT_EQ(receiver->calls.back(), "ClickOnSelectButton(0)");
}

TEST_F(FocusTest, OneButtonIsPressedOnceAFrameHoweverManyInputsHitIt) {
  events.SetFocus(grid[0]);
  UiInputState input = Key(&UiInputState::submit);
  input.pointers.push_back({1, Window(450, 650), false, true, true});
  Keys(input);
  EXPECT_EQ(receiver->calls, Calls{"ClickOnSelectButton(0)"});
}

// The same routes, fed by the Input service as devices and scripts fill it.
TEST_F(FocusTest, InputServiceKeysAndPointersReachTheButtons) {
  Input input;
  input.BeginFrame();
  input.SetKey(SDLK_RIGHT, true);
  events.ProcessInput(scene(), input, WINDOW);
  input.BeginFrame();
  input.SetKey(SDLK_RIGHT, false);
  input.SetKey(SDLK_RETURN, true);
  events.ProcessInput(scene(), input, WINDOW);
  EXPECT_EQ(receiver->calls, Calls{"ClickOnSelectButton(0)"});

  input.BeginFrame();
  input.PointerDown(Input::MOUSE_POINTER, Window(1050, 350));
  input.PointerUp(Input::MOUSE_POINTER, Window(1050, 350));
  events.ProcessInput(scene(), input, WINDOW);
  EXPECT_EQ(receiver->calls.back(), "ClickOnSelectButton(3)");
  EXPECT_EQ(input.ToCanvas(Window(1050, 350)), (Vec2{1050, 350})) << "the canvas installs its mapping";
}

// A dialog in front (an advert over the failure panel) keeps the keys from the buttons it
// covers, as it keeps the pointer: the focus goes only to what a pointer could press.
TEST_F(FocusTest, TheKeysReachOnlyButtonsNoDialogCovers) {
  GameObject& dialog = test.Object("Dialog", &canvas->gameObject());
  Place(dialog, 0, 0, 1920, 1080);
  dialog.AddComponent<UiImage>();
  Button& close = AddButton("Close", 800, 100, 200, 100, &dialog);
  for (int press = 0; press < 3; ++press) Keys(Key(&UiInputState::submit));
  EXPECT_EQ(receiver->calls, (Calls{"ClickOnPlay", "ClickOnPlay"})) << "only the dialog's button, once shown";
  EXPECT_EQ(Focused(), "Close");

  dialog.SetActive(false);
  Keys(UiInputState{});
  Keys(Key(&UiInputState::submit));
  EXPECT_EQ(receiver->calls.back(), "ClickOnSelectButton(0)") << "the panel behind is reached once the dialog goes";
  (void)close;
}

// A panel's default button takes the focus in view as it shows, so the first Enter
// presses it; play (nothing to focus) puts the frame out of view for the next panel.
TEST_F(FocusTest, ADefaultButtonTakesTheFirstEnterAndPlayHidesTheFrame) {
  grid[2]->defaultFocus = true;
  Keys(Key(&UiInputState::submit));
  EXPECT_EQ(receiver->calls, Calls{"ClickOnSelectButton(2)"});

  for (Button* b : grid) b->gameObject().SetActive(false);
  Keys(UiInputState{});
  EXPECT_FALSE(events.focusVisible());
  grid[1]->gameObject().SetActive(true);
  Keys(Key(&UiInputState::submit));
  EXPECT_EQ(receiver->calls.size(), 1u) << "the first key after play only shows the focus";
  EXPECT_EQ(Focused(), "TopRight");
}

// The key that pressed a button is spent for the rest of the frame: Space on Resume does
// not also jump, Enter on Play does not reach the level that starts. Held keys stay held.
TEST_F(FocusTest, AKeyThatPressesAButtonIsNotSeenGoingDownAgain) {
  struct Case {
    const char* name;
    int32_t key;
    bool focusShown;
    bool pressed;
  };
  for (const Case& c :
       {Case{"Space on the focus", SDLK_SPACE, true, true}, Case{"Escape on a back button", SDLK_ESCAPE, false, true},
        Case{"Space that only shows the focus", SDLK_SPACE, false, false}}) {
    grid[0]->isBackButton = true;
    events.SetFocus(grid[0], c.focusShown);
    const size_t before = receiver->calls.size();
    Input input;
    input.BeginFrame();
    input.SetKey(SDLK_d, true);
    input.SetKey(c.key, true);
    events.ProcessInput(scene(), input, WINDOW);
    EXPECT_EQ(receiver->calls.size() > before, c.pressed) << c.name;
    EXPECT_EQ(input.GetKeyDown(c.key == SDLK_SPACE ? "Space" : "Escape"), !c.pressed) << c.name;
    EXPECT_TRUE(input.GetKey("D")) << c.name;
    input.BeginFrame();
    input.SetKey(c.key, false);
    input.SetKey(c.key, true);
    EXPECT_TRUE(input.GetKeyDown(c.key == SDLK_SPACE ? "Space" : "Escape")) << "the next frame's press is new";
  }
}

}  // namespace
}  // namespace platform::test
