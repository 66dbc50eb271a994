/*
 * A joystick component is placed in a test scene and touched through the Input registered there as
 * a service. No update call is made on the stick: its value, pressed state and knob offset follow
 * from the input at the moment they are asked for. A finger is taken when it goes down inside the
 * base and kept by its id until it lifts, which the tests check with pointers that slide off,
 * wander in or compete.
 */
#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/InputTypes.h"
#include "platform/input/OnScreenJoystick.h"
#include "support/TestScene.h"

namespace platform {
namespace {

constexpr float RADIUS = 100;
const Vec2 CENTER{300, 800};

// Gives each test a fresh scene, input and stick with the first frame already begun. The stick's
// centre is its object's position, here in canvas units.
class OnScreenJoystickTest : public ::testing::Test {
 protected:
  OnScreenJoystickTest() {
    test.services().Set<Input>(&input);
    GameObject& object = test.Object("MoveStick");
    object.transform().SetPosition(CENTER);
    stick = &object.AddComponent<OnScreenJoystick>();
    stick->radius = RADIUS;
    input.BeginFrame();
  }
  void NextFrame() { input.BeginFrame(); }

  cavekey::testing::TestScene test;
  Input input;
  OnScreenJoystick* stick = nullptr;
};

TEST_F(OnScreenJoystickTest, DeadZoneAndRadius) {
  // Horizontal uses the raw x offset with a dead zone of 0.2 of the radius: 60 of 100 gives (0.6 -
  // 0.2) / 0.8 = 0.5. The row {100, 90} shows that x isn't taken from the knob: pulled back onto
  // the circle it would be about 74, yet full deflection is expected. With {10, 95} x stays in the
  // dead zone however far y goes.
  const struct {
    Vec2 offset;
    float expected;
  } table[] = {
      {{0, 0}, 0},   {{10, 0}, 0},  {{-19, 0}, 0},   {{20, 0}, 0},   {{60, 0}, 0.5f}, {{-60, 0}, -0.5f},
      {{100, 0}, 1}, {{250, 0}, 1}, {{-250, 0}, -1}, {{100, 90}, 1}, {{10, 95}, 0},
  };
  // A new id for each row keeps touches apart.
  int64_t finger = 0;
  for (const auto& row : table) {
    NextFrame();
    // The touch starts at the centre and drags out, as a thumb does.
    input.PointerDown(++finger, CENTER);
    EXPECT_TRUE(stick->pressed());
    input.PointerMove(finger, CENTER + row.offset);
    EXPECT_NEAR(stick->Horizontal(), row.expected, 1e-5f) << row.offset.x << "," << row.offset.y;
    EXPECT_LE(stick->knobOffset().Length(), RADIUS + 1e-3f);
    input.PointerUp(finger, CENTER + row.offset);
    // The lifted pointer is still listed in this frame, but the stick must let go at once.
    EXPECT_EQ(stick->Horizontal(), 0);
    EXPECT_FALSE(stick->pressed());
  }
}

TEST_F(OnScreenJoystickTest, KeepsItsFingerWhenItSlidesOffAndIgnoresOthers) {
  input.PointerDown(1, CENTER + Vec2(10, 0));
  EXPECT_TRUE(stick->pressed());
  NextFrame();
  // Far off the base, to the left.
  input.PointerMove(1, CENTER - Vec2(400, 300));
  EXPECT_EQ(stick->Horizontal(), -1);
  // The finger is 500 units away at (-400, -300), so the knob is pulled back along the same
  // direction to about (-80, -60).
  const Vec2 knob = stick->knobOffset();
  EXPECT_NEAR(knob.Length(), RADIUS, 1e-3f);
  EXPECT_LT(knob.x, 0);
  // A second finger inside the base changes nothing.
  input.PointerDown(2, CENTER + Vec2(90, 0));
  EXPECT_EQ(stick->Horizontal(), -1);
  NextFrame();
  input.PointerUp(1, CENTER - Vec2(400, 300));
  EXPECT_EQ(stick->Horizontal(), 0);
  EXPECT_FALSE(stick->pressed());
  // Finger 2 went down while the stick was taken: it never takes it over.
  NextFrame();
  // Finger 2 is still held inside the base. Only the moment of going down can claim the stick.
  EXPECT_FALSE(stick->pressed());
}

TEST_F(OnScreenJoystickTest, ATouchOutsideTheBaseOrAFingerWanderingInIsIgnored) {
  // One unit beyond the radius of 100.
  input.PointerDown(1, CENTER + Vec2(101, 0));
  EXPECT_FALSE(stick->pressed());
  NextFrame();
  input.PointerMove(1, CENTER + Vec2(50, 0));
  EXPECT_FALSE(stick->pressed());
  EXPECT_EQ(stick->Horizontal(), 0);
}

TEST_F(OnScreenJoystickTest, UsesTheCanvasMappingOfTheInputService) {
  // Window pixels at half the canvas scale.
  input.SetCanvasMapping([](Vec2 window) { return window * 2.0f; });
  // Window point (150, 400) maps to the centre (300, 800). The move below maps to an offset of 60,
  // so the dead zone and radius are measured after the mapping.
  input.PointerDown(1, CENTER * 0.5f);
  EXPECT_TRUE(stick->pressed());
  input.PointerMove(1, (CENTER + Vec2(60, 0)) * 0.5f);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
}

TEST_F(OnScreenJoystickTest, ScriptedValueReplacesTheFinger) {
  input.SetJoystickOverride(0.3f);
  // The scripted value skips the dead zone, which would have turned 0.3 into 0.125. The knob
  // follows it at 0.3 * 100 = 30.
  EXPECT_EQ(stick->Horizontal(), 0.3f);
  EXPECT_TRUE(stick->pressed());
  EXPECT_NEAR(stick->knobOffset().x, 30, 1e-4f);
  EXPECT_EQ(stick->knobOffset().y, 0);
  input.SetJoystickOverride(0);
  EXPECT_EQ(stick->Horizontal(), 0);
  // A scripted zero counts as not pressed.
  EXPECT_FALSE(stick->pressed());
}

TEST_F(OnScreenJoystickTest, HiddenOrWithoutInputItReadsZero) {
  input.PointerDown(1, CENTER + Vec2(100, 0));
  EXPECT_EQ(stick->Horizontal(), 1);
  stick->gameObject().SetActive(false);
  EXPECT_EQ(stick->Horizontal(), 0);
  NextFrame();
  stick->gameObject().SetActive(true);
  // Finger 1 never lifted, but hiding the stick ended its grip, and a touch from an earlier frame
  // can't claim it again.
  EXPECT_EQ(stick->Horizontal(), 0);

  // No Input is registered in this scene, so the stick has to cope without the service.
  cavekey::testing::TestScene bare;
  auto& lonely = bare.Object("Stick").AddComponent<OnScreenJoystick>();
  EXPECT_EQ(lonely.Horizontal(), 0);
  lonely.radius = 0;
  EXPECT_EQ(lonely.Horizontal(), 0);
}

TEST(InputTypes, JoystickIsRegisteredWithItsFields) {
  TypeRegistry registry;
  RegisterInputTypes(registry);
  const TypeInfo* info = registry.Find("OnScreenJoystick");
  ASSERT_NE(info, nullptr);
  for (const char* field : {"deadZone", "radius"}) {
    ASSERT_NE(info->FindField(field), nullptr) << field;
    EXPECT_EQ(info->FindField(field)->access, FieldAccess::PUBLIC);
  }
}

}  // namespace
}  // namespace platform
