/*
 * Checks the arithmetic that takes a control from anchors and offsets in canvas units to pixels in
 * a window. Canvas units have y up from the bottom-left corner, window pixels y down from the
 * top-left, and one scale factor joins them. Some tests ask the canvas directly for its scale and
 * conversions; others build a small tree, run UiLayout::Collect and compare the rectangles it
 * yields. Rectangles read from a UiRect are in canvas units, those in the collected elements are
 * in pixels.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace platform::test {
namespace {

struct Aspect {
  const char* name;
  Vec2 window;
};

class CanvasTest : public UiFixture {};

class AnchoringTest : public UiFixture, public ::testing::WithParamInterface<Aspect> {};

// Panels anchored to corners, edges and the middle keep to them at every aspect, at
// the size the canvas scale gives, and the whole reference area stays in view.
TEST_P(AnchoringTest, PanelsKeepToTheirAnchorsAndTheReferenceAreaShows) {
  const Vec2 window = GetParam().window;
  // The smaller ratio wins, so the whole reference area fits. For 1024 x 768 the ratios are 0.533
  // and 0.711, and a 120 unit panel becomes 64 pixels wide.
  const float scale = std::min(window.x / 1920, window.y / 1080);

  auto anchored = [&](const char* name, Vec2 anchor, Vec2 offset, Vec2 size) -> UiRect& {
    auto& r = test.Object(name, &canvas->gameObject()).AddComponent<UiRect>();
    // With the pivot equal to the anchor, a zero offset puts the panel's own corner on the canvas
    // corner, and the offset becomes the gap between them. From the top right that gap is negative
    // on both axes.
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
    return r;
  };
  UiRect& topRight = anchored("TopRight", {1, 1}, {-20, -20}, {120, 120});
  UiRect& bottomLeft = anchored("BottomLeft", {0, 0}, {0, 0}, {300, 100});
  UiRect& reference = anchored("Reference", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  auto& stretch = test.Object("Stretch", &canvas->gameObject()).AddComponent<UiRect>();
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 0};
  stretch.pivot = {0.5f, 0};
  // On a stretched axis sizeDelta is added to the anchor span; on the other it is the size itself.
  // A 1920 unit wide canvas gives a bar 1880 wide and 80 high, and the centred pivot splits the
  // missing 40 evenly.
  stretch.sizeDelta = {-40, 80};  // a bar along the bottom edge, 20 units in from each side

  const auto elements = UiLayout::Collect(scene(), window);
  auto pixels = [&](const UiRect& r) {
    for (const auto& e : elements) {
      if (e.object == &r.gameObject()) return e.pixels;
    }
    // A fatal assertion cannot be used in a lambda that returns a value, so a missing element
    // records a failure and hands back an empty rectangle.
    ADD_FAILURE() << "not laid out";
    return RectF{};
  };
  const float eps = 0.01f;

  const RectF tr = pixels(topRight);
  EXPECT_NEAR(tr.Right(), window.x - 20 * scale, eps);
  EXPECT_NEAR(tr.y, 20 * scale, eps);
  EXPECT_NEAR(tr.w, 120 * scale, eps);
  EXPECT_NEAR(tr.h, 120 * scale, eps);

  const RectF bl = pixels(bottomLeft);
  EXPECT_NEAR(bl.x, 0, eps);
  EXPECT_NEAR(bl.Bottom(), window.y, eps);
  EXPECT_NEAR(bl.w, 300 * scale, eps);

  const RectF bar = pixels(stretch);
  EXPECT_NEAR(bar.x, 20 * scale, eps);
  EXPECT_NEAR(bar.Right(), window.x - 20 * scale, eps);
  EXPECT_NEAR(bar.Bottom(), window.y, eps);

  // At 1024 x 768 the area is 1024 x 576 pixels, centred with 96 pixels to spare above and below.
  const RectF ref = pixels(reference);
  EXPECT_GE(ref.x, -eps);
  EXPECT_GE(ref.y, -eps);
  EXPECT_LE(ref.Right(), window.x + eps);
  EXPECT_LE(ref.Bottom(), window.y + eps);
  // It touches the window on the constraining side.
  EXPECT_TRUE(std::fabs(ref.w - window.x) < eps || std::fabs(ref.h - window.y) < eps);
}

// The last argument turns each aspect's name into part of the test name, where googletest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Aspects, AnchoringTest,
                         ::testing::Values(Aspect{"wide_16_9", {1280, 720}}, Aspect{"classic_4_3", {1024, 768}},
                                           Aspect{"ultrawide_21_9", {2560, 1080}},
                                           Aspect{"portrait_phone", {1080, 2340}}),
                         [](const auto& aspect) { return std::string(aspect.param.name); });

TEST_F(CanvasTest, ScaleModesFollowTheWindow) {
  struct Case {
    CanvasScaleMode mode;
    float match;
    Vec2 window;
    float scale;
  };
  // FIT takes the smaller of the two ratios and FILL the larger. MATCH blends from width at 0 to
  // height at 1, and does so geometrically: 3840 x 1080 has ratios 2 and 1, and halfway gives
  // 1.414, where a plain average would give 1.5.
  const Case cases[] = {
      {CanvasScaleMode::FIT, 0, {1920, 1080}, 1},
      {CanvasScaleMode::FIT, 0, {1024, 768}, 1024.0f / 1920},
      {CanvasScaleMode::FIT, 0, {2560, 1080}, 1},
      {CanvasScaleMode::FILL, 0, {2560, 1080}, 2560.0f / 1920},
      {CanvasScaleMode::MATCH_WIDTH_OR_HEIGHT, 0, {1024, 768}, 1024.0f / 1920},
      {CanvasScaleMode::MATCH_WIDTH_OR_HEIGHT, 1, {1024, 768}, 768.0f / 1080},
      {CanvasScaleMode::MATCH_WIDTH_OR_HEIGHT, 0.5f, {3840, 1080}, std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    canvas->scaleMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFor(c.window), c.scale, 1e-5f) << static_cast<int>(c.mode) << " " << c.window.x;
  }
}

TEST_F(CanvasTest, WindowAndCanvasPointsConvertBothWays) {
  canvas->SetWindowSize({960, 540});  // half the reference size
  EXPECT_EQ(canvas->WindowToCanvas({0, 0}), (Vec2{0, 1080}));
  EXPECT_EQ(canvas->WindowToCanvas({960, 540}), (Vec2{1920, 0}));
  // At scale 0.5 the point doubles to (960, 270) and y is then flipped: 1080 - 270 = 810.
  EXPECT_EQ(canvas->WindowToCanvas({480, 135}), (Vec2{960, 810}));
  EXPECT_EQ(canvas->CanvasToWindow(Vec2{960, 810}), (Vec2{480, 135}));

  const RectF r = canvas->CanvasToWindow(CanvasRect{100, 200, 400, 100});
  // The window rectangle starts at the top edge, which is 200 + 100 = 300 in canvas units, so y is
  // 540 - 300 * 0.5 = 390. Flipping only the bottom edge would give 440.
  EXPECT_EQ(r, (RectF{50, 390, 200, 50}));

  // An extra-wide window gives the canvas extra width, never a letterbox.
  canvas->SetWindowSize({2560, 1080});
  // The scale is 1 here, set by the height, so the canvas is wider than its 1920 unit reference.
  EXPECT_EQ(canvas->rect(), (CanvasRect{0, 0, 2560, 1080}));
  // A minimised window (0 x 0) keeps the last size.
  canvas->SetWindowSize({0, 0});
  EXPECT_EQ(canvas->windowSize(), (Vec2{2560, 1080}));
}

TEST_F(CanvasTest, ChildrenPlaceInsideTheirParentWithPivotAndOffset) {
  GameObject& panel = test.Object("Panel", &canvas->gameObject());
  auto& panelRect = panel.AddComponent<UiRect>();
  panelRect.anchorMin = {0.25f, 0.25f};
  panelRect.anchorMax = {0.75f, 0.75f};
  panelRect.sizeDelta = {0, 0};                      // 960 x 540 in the middle
  GameObject& group = test.Object("Group", &panel);  // no rect: takes the panel's
  auto& child = test.Object("Child", &group).AddComponent<UiRect>();
  child.anchorMin = child.anchorMax = {1, 0};
  child.pivot = {1, 0};
  child.anchoredPosition = {-10, 10};
  child.sizeDelta = {100, 50};

  // The returned list is not needed; the call is made for the rectangles it works out, which are
  // read below.
  UiLayout::Collect(scene(), WINDOW);
  EXPECT_EQ(panelRect.rect(), (CanvasRect{480, 270, 960, 540}));
  // The anchor is the panel's bottom-right corner, (1440, 270). The offset moves the pivot to
  // (1430, 280), and the width extends left from there to x = 1330.
  EXPECT_EQ(child.rect(), (CanvasRect{1440 - 10 - 100, 270 + 10, 100, 50}));
}

TEST_F(CanvasTest, OnlyObjectsActiveInTheHierarchyAreLaidOut) {
  GameObject& panel = test.Object("Panel", &canvas->gameObject());
  GameObject& inside = test.Object("Inside", &panel);
  // Inside keeps its own active flag; it is the inactive parent that must keep it out.
  panel.SetActive(false);
  for (const auto& e : UiLayout::Collect(scene(), WINDOW)) {
    EXPECT_NE(e.object, &panel);
    EXPECT_NE(e.object, &inside);
  }
}

}  // namespace
}  // namespace platform::test
