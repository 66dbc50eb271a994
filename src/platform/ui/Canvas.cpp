/*
 * Maps between window pixels, with y down from the top, and canvas units, with y up from the
 * bottom, and lists the outermost canvases of a scene in drawing order. ScaleFor gives the pixels
 * per canvas unit for a window size. Each canvas adds itself to one process-wide list in Awake and
 * leaves it in its destructor, which is what keeps the raw pointers there valid.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Validator.h"

namespace platform {

namespace {

// Single-threaded like the rest of the engine; a canvas joins when it wakes, so its
// object is known, and leaves when it is destroyed.
std::vector<Canvas*>& WokenCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// The walk starts at the parent, so the object's own canvas does not count.
bool HasCanvasAncestor(const GameObject& object) {
  for (Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution);
  t.Field("scaleMode", &Canvas::scaleMode);
  t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.Field("sortingOrder", &Canvas::sortingOrder);
}

Canvas::~Canvas() {
  auto& list = WokenCanvases();
  // Does nothing for a canvas that never woke and so never joined.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::Awake() { WokenCanvases().push_back(this); }

float Canvas::ScaleFor(Vec2 window) const {
  // A size of zero or less would break the divisions and logarithms below, so the scale falls back
  // to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || window.x <= 0 || window.y <= 0) return 1;
  const float byWidth = window.x / referenceResolution.x;
  const float byHeight = window.y / referenceResolution.y;
  switch (scaleMode) {
    case CanvasScaleMode::MATCH_WIDTH_OR_HEIGHT: {
      const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blends the ratios in log space, so doubling one and halving the other cancel out at match
      // 0.5. Ratios of 2 by width and 1 by height give 2^0.5, about 1.41, where a plain average
      // would give 1.5.
      return std::exp2(std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match);
    }
    case CanvasScaleMode::FILL:
      // The larger ratio makes the reference area cover the window, so part of it may fall
      // outside.
      return std::max(byWidth, byHeight);
    case CanvasScaleMode::FIT:
    default:
      // The smaller ratio keeps the whole reference area inside the window, with spare room along
      // one axis when the shapes differ.
      return std::min(byWidth, byHeight);
  }
}

void Canvas::SetWindowSize(Vec2 window) {
  // A minimised window reports 0x0; keep the last real size so nothing divides by zero.
  if (window.x > 0 && window.y > 0) windowSize_ = window;
}

CanvasRect Canvas::rect() const {
  const float s = scale();
  return {0, 0, windowSize_.x / s, windowSize_.y / s};
}

Vec2 Canvas::WindowToCanvas(Vec2 p) const {
  const float s = scale();
  // Flips y before scaling: in a window 600 high at scale 2, window y 400 becomes (600 - 400) / 2
  // = 100.
  return {p.x / s, (windowSize_.y - p.y) / s};
}

Vec2 Canvas::CanvasToWindow(Vec2 p) const {
  const float s = scale();
  return {p.x * s, windowSize_.y - p.y * s};
}

RectF Canvas::CanvasToWindow(const CanvasRect& r) const {
  // A canvas rectangle starts at its bottom edge and a window one at its top, so the corner
  // converted is the one at y + h.
  const Vec2 topLeft = CanvasToWindow(Vec2{r.x, r.y + r.h});
  const float s = scale();
  return {topLeft.x, topLeft.y, r.w * s, r.h * s};
}

void Canvas::Validate(Validator& validator) const {
  // Written as a negated test so that NaN is reported too.
  if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) {
    validator.Fault(*this, "referenceResolution", "must be positive in both directions");
  }
  const int mode = static_cast<int>(scaleMode);
  // The enum may hold a number outside its members, hence the range check on the plain integer.
  if (mode < 0 || mode > static_cast<int>(CanvasScaleMode::FILL)) {
    validator.Fault(*this, "scaleMode", "must be 0 (fit), 1 (match width or height) or 2 (fill)");
  }
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
  std::vector<Canvas*> found;
  for (Canvas* canvas : WokenCanvases()) {
    const GameObject& object = canvas->gameObject();
    if (&object.scene() != &scene || !canvas->isActiveAndEnabled() || object.destroyRequested()) continue;
    // A nested canvas is left out; only the outermost one is a root.
    if (HasCanvasAncestor(object)) continue;
    found.push_back(canvas);
  }
  // Canvases with equal sortingOrder keep the order in which they woke, so their layering does not
  // change between calls.
  std::stable_sort(found.begin(), found.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return found;
}

}  // namespace platform
