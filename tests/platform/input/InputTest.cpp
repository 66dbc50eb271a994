/*
 * These tests drive an Input by hand instead of through a window: they feed key, pad and pointer
 * changes, then query the result by name. BeginFrame marks the frame border. It ends the pressed
 * and released marks of the frame before while held state carries on, so where it stands between a
 * change and a query decides what a test proves. Each test builds its own Input, so nothing
 * carries over from one to the next.
 */
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// One key transition. The order of steps in a case matters, because the axis depends on which
// direction was pressed last.
struct KeyStep {
  int32_t key;
  bool down;
};

struct AxisCase {
  const char* label;
  std::vector<KeyStep> steps;
  float expected;
};

// Opposite keys don't cancel out: the later press wins. In "back to the one still held", D gives
// 1, A on top gives -1, and lifting A falls back to D for 1 again. The input must therefore
// remember the held keys and not just the latest value.
TEST(InputAxis, KeysGiveFullValuesAndTheLastPressedDirectionWins) {
  const std::vector<AxisCase> cases = {
      {"nothing held", {}, 0},
      {"D", {{SDLK_d, true}}, 1},
      {"A", {{SDLK_a, true}}, -1},
      {"Right arrow", {{SDLK_RIGHT, true}}, 1},
      {"Left arrow", {{SDLK_LEFT, true}}, -1},
      {"right then left", {{SDLK_d, true}, {SDLK_a, true}}, -1},
      {"left then right", {{SDLK_LEFT, true}, {SDLK_RIGHT, true}}, 1},
      {"back to the one still held", {{SDLK_d, true}, {SDLK_a, true}, {SDLK_a, false}}, 1},
      {"two keys one way, one released", {{SDLK_a, true}, {SDLK_LEFT, true}, {SDLK_a, false}}, -1},
      {"released", {{SDLK_d, true}, {SDLK_d, false}}, 0},
  };
  for (const auto& c : cases) {
    Input input;
    input.BeginFrame();
    // All steps land in one frame, so the result can only come from the order of the calls.
    for (const auto& step : c.steps) input.SetKey(step.key, step.down);
    EXPECT_EQ(input.GetAxis("Horizontal"), c.expected) << c.label;
  }
}

TEST(InputAxis, GamepadStickHasADeadZoneAndTheDpadActsLikeKeys) {
  Input input;
  input.BeginFrame();
  // Up to 0.2 the stick reads zero, and the rest is stretched to the full range so that it doesn't
  // jump at the edge: -0.6 gives -(0.6 - 0.2) / (1 - 0.2) = -0.5, and 1 still gives 1.
  const struct {
    float stick;
    float expected;
  } table[] = {{0.1f, 0}, {0.2f, 0}, {-0.6f, -0.5f}, {1.0f, 1}, {-1.0f, -1}};
  for (const auto& row : table) {
    input.SetPadAxis(0, SDL_CONTROLLER_AXIS_LEFTX, row.stick);
    EXPECT_NEAR(input.GetAxis("Horizontal"), row.expected, 1e-5f) << row.stick;
  }
  // A held direction beats the stick; the stick's y is "Vertical", upwards positive.
  input.SetPadButton(0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  // The stick is still at -1 from the last row, so a reading of 1 shows that the d-pad overrides
  // it and isn't added to it.
  EXPECT_EQ(input.GetAxis("Horizontal"), 1);
  // SDL counts a stick's y downwards, so -1 is fully up and the sign has to flip.
  input.SetPadAxis(0, SDL_CONTROLLER_AXIS_LEFTY, -1);
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
  // Unplugging forgets the pad's stick and buttons.
  input.RemovePad(0);
  // Both the d-pad button and the stick were still held here. Forgetting only one of them would
  // leave 1 or -1 behind.
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
}

TEST(InputButton, DownHoldsForTheWholeFrameAndClearsOnTheNext) {
  Input input;
  input.BeginFrame();
  input.SetKey(SDLK_SPACE, true);
  // Read many times in one frame, as physics steps do.
  for (int read = 0; read < 3; ++read) {
    // Reading must not use up the press, or only the first of several physics steps in a frame
    // would see it.
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButton("Jump"));
  }
  // The new frame ends the press mark but not the hold.
  input.BeginFrame();
  EXPECT_FALSE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));
  // A second binding pressed while the first is held is no new press.
  input.SetKey(SDLK_w, true);
  // Space and W both feed "Jump". The press belongs to the named button as a whole, which was
  // already held, so a second key doesn't start it again.
  EXPECT_FALSE(input.GetButtonDown("Jump"));
  input.SetKey(SDLK_SPACE, false);
  input.SetKey(SDLK_w, false);
  // The release is reported once the last of the two keys has gone up, and it lasts until the next
  // BeginFrame just as a press does.
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_FALSE(input.GetButton("Jump"));
  input.BeginFrame();
  EXPECT_FALSE(input.GetButtonUp("Jump"));
}

TEST(InputButton, TapShorterThanAFrameStillCounts) {
  Input input;
  input.BeginFrame();
  // Down and up arrive between two BeginFrame calls. Press and release are therefore kept apart
  // from the held state: the first two queries are true while GetButton is already false.
  // Comparing the held state once per frame would lose the tap. Pad 3 needs no announcement before
  // its first button.
  input.SetPadButton(3, SDL_CONTROLLER_BUTTON_A, true);
  input.SetPadButton(3, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_FALSE(input.GetButton("Jump"));
  EXPECT_TRUE(input.GetPadButtonDown("a"));
}

TEST(InputKeys, NamesAreCaseInsensitive) {
  Input input;
  input.BeginFrame();
  input.SetKey(SDLK_q, true);
  input.SetKey(SDLK_ESCAPE, true);
  input.SetKey(SDLK_LSHIFT, true);
  // The list mixes letter case and includes a name with a space, so lookups have to match the
  // whole name without regard to case.
  for (const char* name : {"Q", "q", "Escape", "ESCAPE", "left shift", "Left Shift"}) {
    EXPECT_TRUE(input.GetKeyDown(name)) << name;
    EXPECT_TRUE(input.GetKey(name)) << name;
  }
  EXPECT_FALSE(input.GetKey("Return"));
  input.SetPadButton(1, SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_TRUE(input.GetPadButtonDown("start"));
  EXPECT_TRUE(input.GetPadButtonDown("START"));
  EXPECT_TRUE(input.GetButtonDown("Cancel"));
}

TEST(InputKeys, UnknownNamesReadFalseAndAreLoggedOnce) {
  // The log is declared before the input that gets its address, so it is destroyed after it.
  Log log;
  log.SetCapture(true);
  log.SetQuiet(true);
  Input input;
  input.SetLog(&log);
  // Nine lookups give three messages: a bad name is reported at its first use and then stays
  // silent, so a query made every frame can't flood the log. The axis name is misspelt and so
  // matches no axis.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(input.GetKey("NoSuchKey"));
    EXPECT_EQ(input.GetAxis("Horizonal"), 0);
    EXPECT_FALSE(input.GetPadButton("turbo"));
  }
  EXPECT_EQ(log.captured(),
            (std::vector<std::string>{"Input: no key named \"NoSuchKey\"", "Input: no axis named \"Horizonal\"",
                                      "Input: no gamepad button named \"turbo\""}));
}

TEST(InputGamepad, AButtonHeldOnTwoPadsLiftsOnlyWhenBothRelease) {
  Input input;
  input.BeginFrame();
  input.SetPadButton(0, SDL_CONTROLLER_BUTTON_A, true);
  input.SetPadButton(1, SDL_CONTROLLER_BUTTON_A, true);
  input.SetPadButton(0, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_TRUE(input.GetButton("Jump"));
  // Removing a pad counts as releasing its buttons. Pad 1 was the last one holding A, so "Jump"
  // lifts and reports the release as usual.
  input.RemovePad(1);
  EXPECT_FALSE(input.GetButton("Jump"));
  EXPECT_TRUE(input.GetButtonUp("Jump"));
}

TEST(InputFocus, LosingFocusReleasesEverything) {
  Input input;
  input.BeginFrame();
  input.SetKey(SDLK_d, true);
  input.SetPadButton(0, SDL_CONTROLLER_BUTTON_A, true);
  input.PointerDown(7, {10, 10});
  // The presses now belong to an earlier frame, so what follows is caused by the loss of focus
  // alone.
  input.BeginFrame();
  input.SetFocused(false);
  EXPECT_TRUE(input.focusLost());
  EXPECT_TRUE(input.focusLostThisFrame());
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  // A pointer lifted by the focus loss stays findable for the rest of the frame, so that its user
  // can see the lift. The next BeginFrame drops it.
  ASSERT_NE(input.FindPointer(7), nullptr);
  EXPECT_TRUE(input.FindPointer(7)->upThisFrame);
  input.BeginFrame();
  EXPECT_FALSE(input.focusLostThisFrame());
  EXPECT_EQ(input.FindPointer(7), nullptr);
  input.SetFocused(true);
  EXPECT_FALSE(input.focusLost());
}

TEST(InputPointers, LiveFromDownUntilTheFrameAfterTheyLift) {
  Input input;
  input.BeginFrame();
  input.PointerDown(Input::MOUSE_POINTER, {5, 6});
  input.PointerDown(2, {50, 60});
  ASSERT_EQ(input.pointers().size(), 2u);
  // Pointers are listed in the order they went down, so index 1 is the finger.
  EXPECT_TRUE(input.pointers()[1].downThisFrame);
  input.BeginFrame();
  input.PointerMove(2, {70, 80});
  input.PointerUp(Input::MOUSE_POINTER, {9, 9});
  // Looked up after the move and the lift, since this test doesn't rely on a pointer staying valid
  // while the list changes.
  const Pointer* finger = input.FindPointer(2);
  ASSERT_NE(finger, nullptr);
  EXPECT_FALSE(finger->downThisFrame);
  EXPECT_EQ(finger->position, Vec2(70, 80));
  const Pointer* mouse = input.FindPointer(Input::MOUSE_POINTER);
  ASSERT_NE(mouse, nullptr);
  EXPECT_TRUE(mouse->upThisFrame);
  // The lift brings its own position, which replaces the one from the press.
  EXPECT_EQ(mouse->position, Vec2(9, 9));
  input.BeginFrame();
  EXPECT_EQ(input.FindPointer(Input::MOUSE_POINTER), nullptr);
  EXPECT_EQ(input.pointers().size(), 1u);
}

TEST(InputPointers, AFingerIdCanComeBackInTheFrameItLifted) {
  Input input;
  input.BeginFrame();
  input.PointerDown(4, {1, 1});
  input.PointerUp(4, {1, 1});
  input.PointerDown(4, {2, 2});
  // The lifted touch stays listed until the next frame, so two entries share id 4 for now.
  // FindPointer has to prefer the held one, or the new touch would look as if it had already
  // ended.
  ASSERT_EQ(input.pointers().size(), 2u);
  EXPECT_TRUE(input.FindPointer(4)->held);
  EXPECT_EQ(input.FindPointer(4)->position, Vec2(2, 2));
}

}  // namespace
}  // namespace platform
