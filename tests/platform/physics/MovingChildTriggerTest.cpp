#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace cavekey::testing {
namespace {

using platform::Body;
using platform::Vec3;

// A weapon swinging on a figure: the trigger's object moves relative to its body every
// frame. One continuous overlap must stay one contact, not an exit and enter a step.
TEST(MovingChildTriggerTest, PosedChildKeepsOneContactWhileOverlapping) {
  PhysicsScene test;
  auto& figure = test.Object("figure");
  figure.AddComponent<Body>().SetGravityScale(0);
  auto& weapon = test.Box("weapon", {0.5f, 0}, {0.6f, 0.2f}, &figure);
  weapon.GetComponent<platform::BoxCollider>()->SetTrigger(true);
  auto& target = test.Box("target", {0.8f, 0}, {1, 1});
  auto& log = target.AddComponent<ContactLog>();
  for (int step = 0; step < 40; ++step) {
    weapon.transform().SetLocalPosition(
        Vec3(0.5f + 0.01f * static_cast<float>(step % 7), 0.02f * static_cast<float>(step % 5)));
    weapon.transform().SetLocalRotation(static_cast<float>(step % 9) * 4.0f);
    test.Steps(1);
  }
  EXPECT_EQ(log.triggerEnter, 1);
  EXPECT_EQ(log.triggerExit, 0);
  EXPECT_GE(log.triggerStay, 30);
}

// The hit box is moved in place on its body, not made again: a swing that reaches
// something far from where the box was touches it on that very step, and one that
// swings away leaves it on that step.
TEST(MovingChildTriggerTest, SwingTouchesAndLeavesOnTheStepItMoves) {
  PhysicsScene test;
  auto& figure = test.Object("figure");
  figure.AddComponent<Body>().SetGravityScale(0);
  auto& weapon = test.Box("weapon", {0.5f, 0}, {0.4f, 0.2f}, &figure);
  weapon.GetComponent<platform::BoxCollider>()->SetTrigger(true);
  auto& target = test.Box("target", {3, 0}, {0.5f, 0.5f});
  auto& log = target.AddComponent<ContactLog>();
  test.Steps(3);
  ASSERT_EQ(log.triggerEnter, 0);
  weapon.transform().SetLocalPosition(Vec3(2.9f, 0, 0));
  test.Steps(1);
  EXPECT_EQ(log.triggerEnter, 1);
  weapon.transform().SetLocalPosition(Vec3(0.5f, 0, 0));
  weapon.transform().SetLocalRotation(90);
  test.Steps(1);
  EXPECT_EQ(log.triggerExit, 1);
  EXPECT_FALSE(weapon.GetComponent<platform::BoxCollider>()->IsTouching(*target.GetComponent<platform::BoxCollider>()));
}

}  // namespace
}  // namespace cavekey::testing
