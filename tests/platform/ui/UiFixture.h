#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"
#include "support/TestScene.h"

namespace platform::test {

// Records the operations buttons call on it.
class UiReceiver : public Behaviour {
 public:
  static void Describe(TypeBuilder<UiReceiver>& t) {
    t.Operation("ClickOnPlay", &UiReceiver::ClickOnPlay);
    t.Operation("ClickOnSelectButton", &UiReceiver::ClickOnSelectButton);
  }
  void ClickOnPlay() { calls.push_back("ClickOnPlay"); }
  void ClickOnSelectButton(int character) { calls.push_back("ClickOnSelectButton(" + std::to_string(character) + ")"); }
  std::vector<std::string> calls;
};

// A scene with a canvas at the reference size and helpers to place controls on it.
class UiFixture : public ::testing::Test {
 protected:
  static constexpr Vec2 WINDOW{1920, 1080};

  UiFixture() {
    RegisterUiTypes(TypeRegistry::Instance());
    TypeRegistry::Instance().Add<UiReceiver>("UiReceiver");
    GameObject& root = test.Object("Canvas");
    canvas = &root.AddComponent<Canvas>();
    GameObject& manager = test.Object("Manager");
    receiver = &manager.AddComponent<UiReceiver>();
  }

  Scene& scene() { return test.scene(); }

  // A control pinned at the canvas' bottom-left corner: rectangle (x, y, w, h) in canvas units.
  UiRect& Place(GameObject& object, float x, float y, float w, float h) {
    auto& rect = object.AddComponent<UiRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {w, h};
    return rect;
  }

  Button& AddButton(const std::string& name, float x, float y, float w = 200, float h = 100,
                    GameObject* parent = nullptr, const std::string& operation = "ClickOnPlay") {
    GameObject& object = test.Object(name, parent ? parent : &canvas->gameObject());
    Place(object, x, y, w, h);
    auto& button = object.AddComponent<Button>();
    button.target = &receiver->gameObject();
    button.operation = operation;
    return button;
  }

  // Window pixels (y down) of a canvas point, at the reference window size.
  static Vec2 Window(float x, float y) { return {x, WINDOW.y - y}; }

  void Pointer(Vec2 windowPoint, bool down, bool up, bool held) {
    UiInputState input;
    input.pointers.push_back({1, windowPoint, held, down, up});
    events.ProcessInput(scene(), input, WINDOW);
  }
  void Tap(Vec2 windowPoint) {
    Pointer(windowPoint, true, false, true);
    Pointer(windowPoint, false, true, false);
  }
  void Keys(UiInputState input) { events.ProcessInput(scene(), input, WINDOW); }

  cavekey::testing::TestScene test;
  Canvas* canvas = nullptr;
  UiReceiver* receiver = nullptr;
  UiEventSystem events;
};

}  // namespace platform::test
