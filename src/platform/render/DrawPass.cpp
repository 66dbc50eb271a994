#include "platform/render/DrawPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawInterpolation.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

namespace {

RectI ToPixels(const RectF& r) {
  const int left = static_cast<int>(std::lround(r.x));
  const int top = static_cast<int>(std::lround(r.y));
  return {left, top, static_cast<int>(std::lround(r.Right())) - left, static_cast<int>(std::lround(r.Bottom())) - top};
}

// A NaN would break the sort's ordering (and with it the sort); such a thing sits at 0.
float SortableDepth(float z) { return std::isnan(z) ? 0.0f : z; }

}  // namespace

void DrawPass::Draw(const Scene& scene) {
  stats_ = {};
  if (const SpriteAtlas* atlas = scene.services().Get<SpriteAtlas>()) device_.UseAtlas(*atlas);
  Collect(scene);

  if (cameras_.empty()) device_.Clear(emptyColor_);
  for (const Camera* camera : cameras_) DrawCamera(*camera);
  stats_.cameras = static_cast<int>(cameras_.size());
  if (overlay_) overlay_(device_);
}

void DrawPass::Collect(const Scene& scene) {
  items_.clear();
  cameras_.clear();
  nextIndex_ = 0;
  alpha_ = scene.time().physicsAlpha;
  interpolation_ = scene.services().Get<DrawInterpolation>();
  if (!interpolation_ && Physics::Of(scene)) interpolation_ = &bodyInterpolation_;
  for (Transform* root : scene.roots()) Visit(root->gameObject());

  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return SortableDepth(a->depth) < SortableDepth(b->depth); });
}

const DrawPass::KnownKind& DrawPass::KindOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  for (const KnownKind& known : kinds_) {
    if (known.type == type) return known;
  }
  KnownKind known{type};
  if (dynamic_cast<const Camera*>(&component)) {
    known.kind = Kind::CAMERA;
  } else if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) {
    known.kind = Kind::DRAWABLE;
    known.drawableOffset =
        reinterpret_cast<const char*>(drawable) - reinterpret_cast<const char*>(static_cast<const void*>(&component));
  }
  kinds_.push_back(known);
  return kinds_.back();
}

void DrawPass::Visit(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  const uint32_t index = nextIndex_++;
  bool shiftKnown = false;
  DrawShift shift;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    const KnownKind& known = KindOf(*component);
    if (known.kind == Kind::OTHER) continue;
    if (known.kind == Kind::CAMERA) {
      cameras_.push_back(static_cast<const Camera*>(component.get()));
      continue;
    }
    const auto* drawable = reinterpret_cast<const Drawable*>(
        reinterpret_cast<const char*>(static_cast<const void*>(component.get())) + known.drawableOffset);
    Bounds bounds = drawable->bounds();
    DrawShift itemShift;
    if (interpolation_ && drawable->followsInterpolation()) {
      if (!shiftKnown) {
        shift = interpolation_->ShiftOf(object, alpha_);
        shiftKnown = true;
      }
      itemShift = shift;
      // A step's turn moves a box's edges little; the offset is what matters for culling.
      bounds.center += Vec3(itemShift.offset);
    }
    items_.push_back({drawable, bounds, itemShift, object.layer, drawable->drawSortingOrder(), index});
  }
  for (Transform* child : object.transform().children()) Visit(child->gameObject());
}

void DrawPass::DrawCamera(const Camera& camera) {
  const SizeI screen = device_.ScreenSize();
  const CameraView view = camera.View(screen);
  const RectF area = view.deviceRect();
  if (!(area.w > 0) || !(area.h > 0)) return;

  const bool wholeScreen = area.x <= 0 && area.y <= 0 && area.Right() >= static_cast<float>(screen.width) &&
                           area.Bottom() >= static_cast<float>(screen.height);
  if (camera.clear) {
    // Outside the aspect range the view is narrower than its viewport: bars fill the rest.
    const RectF whole = camera.ViewportPixelRect(screen);
    if (whole.w > area.w + 0.5f || whole.h > area.h + 0.5f) {
      device_.FillRect({whole.x, static_cast<float>(screen.height) - whole.Bottom(), whole.w, whole.h}, emptyColor_);
    }
  }
  device_.PushClip(ToPixels(area));
  if (camera.clear) {
    if (wholeScreen) {
      device_.Clear(camera.backgroundColor);
    } else {
      device_.FillRect(area, camera.backgroundColor);
    }
  }
  // Culled first, so the sort only orders what this camera shows.
  order_.clear();
  const Bounds visible = view.visibleArea();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (camera.SeesLayer(item.layer) && item.bounds.Intersects2D(visible)) {
      order_.push_back({SortableDepth(item.bounds.center.z), item.sortingOrder, item.hierarchyIndex, i});
    }
  }
  stats_.culled += static_cast<int>(items_.size() - order_.size());
  std::sort(order_.begin(), order_.end(), [](const SortKey& a, const SortKey& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.hierarchyIndex != b.hierarchyIndex) return a.hierarchyIndex < b.hierarchyIndex;
    return a.item < b.item;
  });
  for (const SortKey& key : order_) {
    const Item& item = items_[key.item];
    item.drawable->Draw({device_, view, item.shift});
    ++stats_.drawn;
  }
  device_.PopClip();
}

}  // namespace platform
