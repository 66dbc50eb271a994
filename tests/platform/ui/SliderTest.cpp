/*
 * Checks a slider's value, the bar that shows it and dragging by pointer. The value is held to the
 * range, layout turns it into the width of the fill, and an interactable slider takes it from the
 * pointer's x position. Since the fill's rectangle is worked out during layout, a test must run
 * UiLayout::Collect after each change before reading it.
 */
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"

namespace platform::test {
namespace {

class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    GameObject& bar = test.Object("HealthBar", &canvas->gameObject());
    barRect = &Place(bar, 100, 100, 400, 40);
    slider = &bar.AddComponent<Slider>();
    fill = &test.Object("Fill", &bar).AddComponent<UiRect>();
    // Anchors at both corners with a zero sizeDelta make the fill exactly as large as the part of
    // the bar its anchors span.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    fill->sizeDelta = {0, 0};
    slider->fillRect = fill;
  }
  UiRect* barRect = nullptr;
  UiRect* fill = nullptr;
  Slider* slider = nullptr;
};

TEST_F(SliderTest, ValuesClampToTheRange) {
  struct Case {
    float min, max, set, expected;
  };
  const Case cases[] = {
      {0, 1, 0.35f, 0.35f},
      {0, 1, -0.2f, 0},  // health below 0 shows an empty bar
      {0, 1, 1.5f, 1},
      {0, 1, std::numeric_limits<float>::quiet_NaN(), 0},
      {0, 1, std::numeric_limits<float>::infinity(), 1},
      {10, 20, 25, 20},
      {20, 10, 5, 10},  // a range given backwards still clamps
  };
  for (const Case& c : cases) {
    // The range is set before the value, so each row is clamped to its own limits and not to those
    // of the row before.
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }
  // Narrowing the range afterwards clamps what is read.
  slider->minValue = 0;
  slider->maxValue = 100;
  slider->SetValue(80);
  slider->maxValue = 50;
  EXPECT_EQ(slider->value(), 50);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(SliderTest, TheFillSpansFromTheStartToTheValue) {
  slider->SetValue(0.25f);
  UiLayout::Collect(scene(), WINDOW);
  EXPECT_EQ(fill->rect(), (CanvasRect{100, 100, 100, 40}));

  slider->direction = SliderDirection::RIGHT_TO_LEFT;
  UiLayout::Collect(scene(), WINDOW);
  // A quarter of the 400 unit bar is 100 units, now measured from the right end at x = 500, so the
  // fill starts at 400.
  EXPECT_EQ(fill->rect(), (CanvasRect{400, 100, 100, 40}));
}

TEST_F(SliderTest, AnInteractableSliderFollowsTheDraggingPointer) {
  Pointer(Window(300, 120), true, false, true);
  EXPECT_EQ(slider->value(), 0) << "not interactable: the game sets it";

  slider->interactable = true;
  Pointer(Window(300, 120), true, false, true);
  // The bar runs from x = 100 to 500, so (300 - 100) / 400 = 0.5.
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  Pointer(Window(900, 700), false, false, true);  // dragged past the end, off the bar
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // The frame that lifts the pointer still moves the value, and only x counts: (200 - 100) / 400 =
  // 0.25, with y far off the bar.
  Pointer(Window(200, 700), false, true, false);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // Held but without a fresh press, the pointer does not take the slider again; otherwise x = 100
  // would set it to 0.
  Pointer(Window(100, 120), false, false, true);  // no longer held by that pointer
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

}  // namespace
}  // namespace platform::test
