/*
 * Turns each root canvas and its visible controls into a flat list of rectangles, in canvas units
 * and in window pixels. The walk is depth first with a parent ahead of its children, and
 * UiEventSystem reads the list backwards to find the front-most control. Computed rectangles are
 * also written back to the UiRect components on the way.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/input/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

void Visit(GameObject& object, Canvas& canvas, const CanvasRect& parentRect, std::vector<UiElement>& out) {
  // Returning here leaves out the whole subtree, whatever state the children are in.
  if (!object.activeInHierarchy() || object.destroyRequested() || UiLayout::HiddenOnThisPlatform(object)) return;
  // An object without a UiRect passes its parent's rectangle on to its children.
  CanvasRect rect = parentRect;
  if (auto* ui = object.GetComponent<UiRect>()) {
    rect = ui->Place(parentRect);
    ui->SetComputedRect(rect);
  }
  // The slider moves its fill and handle anchors before they are placed below.
  if (auto* slider = object.GetComponent<Slider>()) slider->ApplyLayout();
  if (auto* joystick = object.GetComponent<OnScreenJoystick>()) {
    // Captured by value, since rect is gone once this call returns.
    joystick->baseCenter = [centre = rect.centre()] { return centre; };
  }
  out.push_back({&object, &canvas, rect, canvas.CanvasToWindow(rect)});
  for (Transform* child : object.transform().children()) Visit(child->gameObject(), canvas, rect, out);
}

}  // namespace

// On-screen play controls exist for fingers only.
bool UiLayout::HiddenOnThisPlatform(const GameObject& object) {
  // Only the object itself is examined here; its children are hidden by Visit's early return.
  if (Platform::TouchControls()) return false;
  if (object.GetComponent<OnScreenJoystick>()) return true;
  const Button* button = object.GetComponent<Button>();
  return button && button->touchOnly;
}

std::vector<UiElement> UiLayout::Collect(const Scene& scene, Vec2 windowSize) {
  std::vector<UiElement> elements;
  for (Canvas* canvas : Canvas::RootCanvases(scene)) {
    canvas->SetWindowSize(windowSize);
    GameObject& root = canvas->gameObject();
    const CanvasRect full = canvas->rect();
    // The root fills its canvas, so its UiRect takes the full rectangle without being placed.
    if (auto* ui = root.GetComponent<UiRect>()) ui->SetComputedRect(full);
    elements.push_back({&root, canvas, full, canvas->CanvasToWindow(full)});
    for (Transform* child : root.transform().children()) Visit(child->gameObject(), *canvas, full, elements);
  }
  return elements;
}

}  // namespace platform
