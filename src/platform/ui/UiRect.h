#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasRect.h"

namespace platform {

// Where a control sits inside its parent's rectangle. Anchors are fractions of the
// parent (0..1, min and max); equal anchors pin a point, different ones stretch. The
// pivot is the control's own reference point (0..1 of its size); anchoredPosition moves
// the pivot from the anchors' reference point and sizeDelta is the size beyond the
// anchors' span. Canvas units, y up.
class UiRect : public Component {
 public:
  static void Describe(TypeBuilder<UiRect>& t);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // This control's rectangle inside a parent rectangle.
  CanvasRect Place(const CanvasRect& parent) const;
  // As of the last layout (the last input or draw pass).
  const CanvasRect& rect() const { return rect_; }
  void SetComputedRect(const CanvasRect& r) { rect_ = r; }

 private:
  CanvasRect rect_;
};

}  // namespace platform
