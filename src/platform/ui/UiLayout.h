#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Geometry.h"
#include "platform/ui/CanvasRect.h"

namespace platform {

class Canvas;
class GameObject;
class Scene;

// One object of a user interface as laid out this frame.
struct UiElement {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  CanvasRect rect;
  // The same rectangle in window pixels (top-left origin, y down).
  RectF pixels;
};

// Lays out every canvas for a window size and lists the objects that are active in
// the hierarchy: canvases in sorting order, each depth-first in child order, which is
// back-to-front drawing order. Objects without a UiRect take their parent's rectangle.
class UiLayout {
 public:
  static std::vector<UiElement> Collect(const Scene& scene, Vec2 windowSize);
  // On-screen play controls away from a phone (and without --touch): neither drawn nor
  // pressable, so a scripted click cannot reach them either.
  static bool HiddenOnThisPlatform(const GameObject& object);
};

}  // namespace platform
