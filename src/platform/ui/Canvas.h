#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnumMembers.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Geometry.h"
#include "platform/ui/CanvasRect.h"

namespace platform {

enum class CanvasScaleMode {
  // The whole reference area shows; the longer side of the window gets extra room.
  FIT,
  // Blends between matching the width (0) and the height (1), logarithmically.
  MATCH_WIDTH_OR_HEIGHT,
  // The reference area covers the window; its edges may fall outside.
  FILL,
};

template <>
struct EnumMembers<CanvasScaleMode> {
  static constexpr CanvasScaleMode VALUES[] = {CanvasScaleMode::FIT, CanvasScaleMode::MATCH_WIDTH_OR_HEIGHT,
                                               CanvasScaleMode::FILL};
};

// The root of a user interface. Controls below it are laid out in canvas units, which
// are reference pixels scaled to the window; the canvas itself always covers the whole
// window, so anchors keep panels on the window's real edges at every aspect.
class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t);
  ~Canvas() override;

  Vec2 referenceResolution{1920, 1080};
  CanvasScaleMode scaleMode = CanvasScaleMode::FIT;
  float matchWidthOrHeight = 0;
  // Higher draws later, on top, and takes the pointer first.
  int sortingOrder = 0;

  // Window pixels per canvas unit for a window of that size.
  float ScaleFor(Vec2 windowSize) const;
  void SetWindowSize(Vec2 windowSize);
  Vec2 windowSize() const { return windowSize_; }
  float scale() const { return ScaleFor(windowSize_); }
  // The window in canvas units.
  CanvasRect rect() const;

  // Window pixels have their origin at the top-left and y down.
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  Vec2 CanvasToWindow(Vec2 canvasPoint) const;
  RectF CanvasToWindow(const CanvasRect& r) const;

  void Awake() override;
  void Validate(Validator& validator) const override;

  // Woken canvases of that scene, in sorting order (wake order among equals).
  static std::vector<Canvas*> RootCanvases(const Scene& scene);

 private:
  Vec2 windowSize_{1920, 1080};
};

}  // namespace platform
