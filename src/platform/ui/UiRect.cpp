/*
 * Registers the layout fields and works out a control's rectangle from its parent's.
 */
#include "platform/ui/UiRect.h"

namespace platform {

void UiRect::Describe(TypeBuilder<UiRect>& t) {
  t.Field("anchorMin", &UiRect::anchorMin);
  t.Field("anchorMax", &UiRect::anchorMax);
  t.Field("pivot", &UiRect::pivot);
  t.Field("anchoredPosition", &UiRect::anchoredPosition);
  t.Field("sizeDelta", &UiRect::sizeDelta);
}

// For a parent 200 wide at x 0, anchors and pivot of 0.5, position 10 and size 100 put the pivot
// at 110 and the left edge at 60.
CanvasRect UiRect::Place(const CanvasRect& parent) const {
  const Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
  const Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
  const Vec2 size = hi - lo + sizeDelta;
  const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                     lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace platform
