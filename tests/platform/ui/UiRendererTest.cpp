/*
 * Draws small UI canvases through UiRenderer into a device that records calls instead of painting,
 * then compares the recorded list with hand-worked rectangles, colours and sizes. The fixtures
 * build the scene and register services such as the font and the input. A test then draws into a
 * fresh device, so its call list starts empty and its order is the paint order. Canvas positions
 * count up from the bottom, recorded rectangles count down from the top, so the expected y values
 * are flipped. The touch tests also switch the global platform and restore it afterwards.
 */
#include <memory>

#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/input/Platform.h"
#include "platform/render/Font.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRenderer.h"

namespace platform::test {
namespace {

// Keeps what the UI asked to draw, in order.
class RecordingDevice final : public RenderDevice {
 public:
  struct Call {
    std::string kind;
    RectF rect;
    Color colour;
    float size = 0;  // text pixel size or nine-slice border scale
  };
  explicit RecordingDevice(SizeI screen) : screen_(screen) {}
  // The release happens here because virtual calls made from the base destructor would no longer
  // reach the overrides of this class.
  ~RecordingDevice() override { ReleaseSharedTextures(); }

  // Ids count up from 1, so no created texture gets the initial value 0.
  TextureId CreateTexture(const Image&) override { return ++next_; }
  bool UpdateTexture(TextureId, const Image&) override { return true; }
  void DestroyTexture(TextureId) override {}
  SizeI TextureSize(TextureId) const override { return {}; }
  // Corners 0 and 2 are taken as opposite corners, which describes an axis-aligned quad; a
  // rotation would not show in the record.
  void DrawQuad(TextureId, const RectF&, const Quad& q, Color c) override {
    calls.push_back({"quad",
                     {q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y},
                     c});
  }
  void FillRect(const RectF& r, Color c) override { calls.push_back({"fill", r, c}); }
  void Clear(Color) override {}
  void Present() override {}
  SizeI ScreenSize() const override { return screen_; }
  std::optional<Image> ReadPixels() override { return std::nullopt; }
  void DrawNineSlice(const Sprite&, const RectF& r, Color c, float borderScale) override {
    calls.push_back({"nine", r, c, borderScale});
  }
  void DrawText(Font&, float pixelSize, std::string_view text, const RectF& box, TextAlignment, Color c,
                bool) override {
    calls.push_back({"text:" + std::string(text), box, c, pixelSize});
  }

  std::vector<Call> calls;

 protected:
  void ApplyClip(const std::optional<RectI>&) override {}

 private:
  SizeI screen_;
  TextureId next_ = 0;
};

class UiRendererTest : public UiFixture {
 protected:
  UiRendererTest() {
    font = Font::LoadFile(CAVEKEY_BUILD_DIR "/fonts/DejaVuSans.ttf");
    // A font that failed to load is not registered; the test that draws text asserts on the
    // pointer first.
    if (font) test.services().Set<Font>(font.get());
  }
  std::unique_ptr<Font> font;
};

TEST_F(UiRendererTest, ControlsDrawBackToFrontAtTheWindowsScale) {
  ASSERT_TRUE(font) << "the build copies the font";
  GameObject& panel = test.Object("Panel", &canvas->gameObject());
  Place(panel, 0, 0, 1920, 1080);
  auto& background = panel.AddComponent<UiPanel>();
  background.color = {0, 0, 0, 1};
  // Opacity multiplies the colour's alpha: 1 * 0.5 gives the 0.5 expected in the fill call.
  background.opacity = 0.5f;

  Button& button = AddButton("Play", 100, 100, 400, 200, &panel);
  Sprite framed;
  framed.border = {10, 10, 10, 10};
  // The image keeps a pointer to the local sprite, which therefore has to live until the draw is
  // over.
  button.gameObject().AddComponent<UiImage>().sprite = &framed;
  button.SetState(ButtonState::PRESSED);
  auto& label = test.Object("Label", &button.gameObject()).AddComponent<TextLabel>();
  label.text = "Play";
  label.fontSize = 40;
  label.shadow = true;

  GameObject& hidden = test.Object("Hidden", &canvas->gameObject());
  hidden.AddComponent<UiImage>();
  // The inactive object must add nothing, which the exact count of four calls below proves.
  hidden.SetActive(false);

  RecordingDevice device({960, 540});  // half the reference size
  UiRenderer().Draw(scene(), device);

  ASSERT_EQ(device.calls.size(), 4u);
  EXPECT_EQ(device.calls[0].kind, "fill");
  EXPECT_EQ(device.calls[0].colour, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(device.calls[1].kind, "nine");
  // The scale is 960 / 1920 = 0.5, so x is 100 * 0.5 = 50 and the size 200 by 100. The top edge is
  // 540 - (100 + 200) * 0.5 = 390.
  EXPECT_EQ(device.calls[1].rect, (RectF{50, 390, 200, 100}));
  EXPECT_EQ(device.calls[1].colour, button.pressedTint);
  EXPECT_EQ(device.calls[1].size, 0.5f) << "borders scale with the canvas";
  // Shadow first, offset right and down on screen, then the text itself.
  EXPECT_EQ(device.calls[2].kind, "text:Play");
  EXPECT_EQ(device.calls[2].rect, (RectF{51.5f, 391.5f, 200, 100}));
  EXPECT_EQ(device.calls[2].colour, label.shadowColor);
  // The label was given no place of its own, and its box comes out equal to the button's.
  EXPECT_EQ(device.calls[3].rect, (RectF{50, 390, 200, 100}));
  EXPECT_EQ(device.calls[3].size, 20) << "rasterised at the size it shows on screen";
}

// The joystick and the touch-only buttons are phone controls.
class TouchControlsTest : public UiRendererTest {
 protected:
  TouchControlsTest() {
    test.services().Set<Input>(&input);
    GameObject& stick = test.Object("Stick", &canvas->gameObject());
    Place(stick, 100, 100, 300, 300);
    joystick = &stick.AddComponent<OnScreenJoystick>();
    joystick->radius = 100;
    AddButton("Jump", 1600, 100).touchOnly = true;
  }
  // The platform is global state, so it is put back for the tests that run after this one.
  ~TouchControlsTest() override { Platform::SetCurrent(RuntimePlatform::OTHER); }

  Input input;
  OnScreenJoystick* joystick = nullptr;
};

TEST_F(TouchControlsTest, ShowOnlyOnPhonesWithTheKnobWhereTheFingerHoldsIt) {
  RecordingDevice desktop({1920, 1080});
  UiRenderer().Draw(scene(), desktop);
  EXPECT_TRUE(desktop.calls.empty());
  Tap(Window(1650, 150));
  // On a desktop the touch-only button is not just unseen: a tap on its place reaches no receiver.
  EXPECT_TRUE(receiver->calls.empty());

  Platform::SetCurrent(RuntimePlatform::ANDROID);
  Tap(Window(1650, 150));
  EXPECT_EQ(receiver->calls.size(), 1u);

  // A finger 60 units right of the stick's centre (250, 250).
  input.BeginFrame();
  input.PointerDown(7, Window(310, 250));
  events.ProcessInput(scene(), input, WINDOW);
  test.Frames(1);
  RecordingDevice phone({1920, 1080});
  UiRenderer().Draw(scene(), phone);
  ASSERT_EQ(phone.calls.size(), 2u);  // base and knob; the jump button has no image
  // The base is a square of twice the radius, 200, around the centre (250, 250): left is 250 - 100
  // = 150 and top is 1080 - 250 - 100 = 730.
  EXPECT_EQ(phone.calls[0].rect, (RectF{150, 730, 200, 200}));
  // The finger is 60 units out, inside the radius of 100, so the knob's centre sits right under it
  // at x 310, y 1080 - 250 = 830.
  EXPECT_EQ(phone.calls[1].rect, (RectF{310 - 45, 830 - 45, 90, 90}));
  EXPECT_GT(joystick->Horizontal(), 0);
}

}  // namespace
}  // namespace platform::test
