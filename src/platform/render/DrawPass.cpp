/*
 * Draws a scene through its cameras, either to the screen or into the device's still.
 * PrepareCameras must come first: it resets the statistics, picks the interpolation and builds the
 * sorted camera list that DrawCamera is then run over. For each camera, drawables from the index
 * or the walk go through the same Consider test, which fills the item and sort lists, so both ways
 * share their culling and order. Those lists are reused from camera to camera.
 */
#include "platform/render/DrawPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawInterpolation.h"
#include "platform/render/Drawable.h"
#include "platform/render/HeldPicture.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

namespace {

// Rounds the edges and derives the size from them, so rectangles that touch still touch in pixels.
// With x 10.4 and width 10.4 the edges become 10 and 21, giving width 11, and a neighbour starting
// at 20.8 also begins at 21.
RectI ToPixels(const RectF& r) {
  const int left = static_cast<int>(std::lround(r.x));
  const int top = static_cast<int>(std::lround(r.y));
  return {left, top, static_cast<int>(std::lround(r.Right())) - left, static_cast<int>(std::lround(r.Bottom())) - top};
}

// A NaN would break the sort's ordering (and with it the sort); such a thing sits at 0.
float SortableDepth(float z) { return std::isnan(z) ? 0.0f : z; }

}  // namespace

void DrawPass::Draw(const Scene& scene) {
  const HeldPicture* picture = HeldPicture::Of(scene);
  const bool held = picture && picture->held();
  PrepareCameras(scene);
  // A held still stands in for the world; only what plays over it is drawn live.
  overPictureOnly_ = held && device_.DrawStill(picture->tint());
  // With the still on screen a clear would wipe it. If DrawStill returns false, the flag stays off
  // and the world is drawn live.
  if (cameras_.empty() && !overPictureOnly_) device_.Clear(emptyColor_);
  for (const CameraKey& key : cameras_) DrawCamera(*key.camera);
  // Reset because TakePicture shares DrawCamera and needs all layers and clears.
  overPictureOnly_ = false;
  stats_.cameras = static_cast<int>(cameras_.size());
  if (overlay_) overlay_(device_);
}

// Gives up before anything is prepared if no still can be begun; otherwise BeginStill is matched
// by EndStill.
bool DrawPass::TakePicture(const Scene& scene) {
  if (!device_.BeginStill()) return false;
  PrepareCameras(scene);
  if (cameras_.empty()) device_.Clear(emptyColor_);
  for (const CameraKey& key : cameras_) DrawCamera(*key.camera);
  device_.EndStill();
  return true;
}

void DrawPass::PrepareCameras(const Scene& scene) {
  stats_ = {};
  if (const SpriteAtlas* atlas = scene.services().Get<SpriteAtlas>()) device_.UseAtlas(*atlas);
  alpha_ = scene.time().physicsAlpha;
  interpolation_ = scene.services().Get<DrawInterpolation>();
  if (!interpolation_ && Physics::Of(scene)) interpolation_ = &bodyInterpolation_;
  cameras_.clear();
  if (gather_ == Gather::WALK) {
    Walk(scene);
  } else {
    // Has to precede reading the cameras and their order, which it brings up to date.
    index_.Update(scene, interpolation_);
    for (const DrawIndex::CameraEntry& entry : index_.cameras()) {
      // The index also lists inactive and disabled cameras, whereas the walk leaves them out
      // itself.
      if (entry.object->activeInHierarchy() && entry.camera->enabled()) {
        cameras_.push_back({entry.camera, index_.OrderOf(entry.record), entry.slot});
      }
    }
  }
  // Ties in depth fall back to hierarchy order and then component place, since std::sort does not
  // keep equal elements in order.
  std::sort(cameras_.begin(), cameras_.end(), [](const CameraKey& a, const CameraKey& b) {
    const float da = SortableDepth(a.camera->depth);
    const float db = SortableDepth(b.camera->depth);
    if (da != db) return da < db;
    if (a.hierarchyIndex != b.hierarchyIndex) return a.hierarchyIndex < b.hierarchyIndex;
    return a.slot < b.slot;
  });
}

void DrawPass::Walk(const Scene& scene) {
  walked_.clear();
  nextIndex_ = 0;
  for (Transform* root : scene.roots()) Visit(root->gameObject());
}

// An inactive object ends the descent, so its children are skipped and take no number. Numbers may
// thus differ from the index's, which counts all objects, but their relative order agrees.
void DrawPass::Visit(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  const uint32_t index = nextIndex_++;
  bool shiftKnown = false;
  DrawShift shift;
  const auto& components = object.components();
  for (uint32_t slot = 0; slot < components.size(); ++slot) {
    const Component& component = *components[slot];
    if (!component.enabled()) continue;
    if (const Camera* camera = kinds_.AsCamera(component)) {
      cameras_.push_back({camera, index, slot});
      continue;
    }
    const Drawable* drawable = kinds_.AsDrawable(component);
    if (!drawable) continue;
    DrawShift itemShift;
    if (interpolation_ && drawable->followsInterpolation()) {
      // Asked at most once per object, and only if one of its enabled drawables follows
      // interpolation.
      if (!shiftKnown) {
        shift = interpolation_->ShiftOf(object, alpha_);
        shiftKnown = true;
      }
      itemShift = shift;
    }
    walked_.push_back({&object, drawable, itemShift, index, slot});
  }
  for (Transform* child : object.transform().children()) Visit(child->gameObject());
}

// Tests layer first, then view. The statistics add up over cameras, so a drawable rejected by two
// cameras counts twice.
void DrawPass::Consider(const GameObject& object, const Drawable& drawable, const DrawShift& shift,
                        uint32_t hierarchyIndex, uint32_t slot, const Bounds& visible, const Camera& camera) {
  if (!camera.SeesLayer(object.layer) || (overPictureOnly_ && object.layer != HeldPicture::OVER_PICTURE_LAYER)) {
    ++stats_.culled;
    return;
  }
  Bounds bounds = drawable.bounds();
  // A step's turn moves a box's edges little; the offset is what matters for culling.
  bounds.center += Vec3(shift.offset);
  if (!bounds.Intersects2D(visible)) {
    ++stats_.culled;
    return;
  }
  // Keys carry the item's position, so sorting moves small keys and leaves the items in place.
  order_.push_back({SortableDepth(bounds.center.z), drawable.drawSortingOrder(), hierarchyIndex, slot,
                    static_cast<uint32_t>(items_.size())});
  items_.push_back({&drawable, bounds, shift});
}

void DrawPass::GatherFromIndex(const Bounds& visible, const Camera& camera) {
  index_.ForEachNear(visible, [&](const DrawIndex::Entry& entry) {
    // Disabled components stay filed in the index, so this has to be checked at each query.
    if (!entry.object->activeInHierarchy() || !entry.component->enabled()) return;
    // Refile sets mayShift only when there is an interpolation, and Update was given this same
    // pointer, so it is not null here.
    const DrawShift shift = entry.mayShift ? interpolation_->ShiftOf(*entry.object, alpha_) : DrawShift{};
    Consider(*entry.object, *entry.drawable, shift, index_.OrderOf(entry.record), entry.slot, visible, camera);
  });
}

void DrawPass::DrawCamera(const Camera& camera) {
  const SizeI screen = device_.ScreenSize();
  const CameraView view = camera.View(screen);
  const RectF area = view.deviceRect();
  // Written as negations so that a NaN size is rejected too. Returning here also comes before the
  // clip is pushed.
  if (!(area.w > 0) || !(area.h > 0)) return;

  const bool wholeScreen = area.x <= 0 && area.y <= 0 && area.Right() >= static_cast<float>(screen.width) &&
                           area.Bottom() >= static_cast<float>(screen.height);
  if (camera.clear && !overPictureOnly_) {
    // Outside the aspect range the view is narrower than its viewport: bars fill the rest.
    const RectF whole = camera.ViewportPixelRect(screen);
    // Bars are painted before the clip is set, because it would cut them off. The half pixel
    // ignores differences from float rounding.
    if (whole.w > area.w + 0.5f || whole.h > area.h + 0.5f) {
      // Flips from bottom-left to top-left origin: on a screen 720 high, a viewport over the lower
      // half (y 0, height 360) starts at 720 - 360 = 360.
      device_.FillRect({whole.x, static_cast<float>(screen.height) - whole.Bottom(), whole.w, whole.h}, emptyColor_);
    }
  }
  device_.PushClip(ToPixels(area));
  if (camera.clear && !overPictureOnly_) {
    // A view covering only part of the screen fills just its own rectangle, leaving what other
    // cameras drew around it.
    if (wholeScreen) {
      device_.Clear(camera.backgroundColor);
    } else {
      device_.FillRect(area, camera.backgroundColor);
    }
  }
  // Culled first, so the sort only orders what this camera shows.
  order_.clear();
  items_.clear();
  const Bounds visible = view.visibleArea();
  if (gather_ == Gather::WALK) {
    for (const Walked& w : walked_)
      Consider(*w.object, *w.drawable, w.shift, w.hierarchyIndex, w.slot, visible, camera);
  } else {
    GatherFromIndex(visible, camera);
  }
  // Far to near, so nearer drawables paint over further ones; at equal z a higher sorting order
  // lands on top. The last two keys keep overlapping sprites from swapping between frames.
  std::sort(order_.begin(), order_.end(), [](const SortKey& a, const SortKey& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.hierarchyIndex != b.hierarchyIndex) return a.hierarchyIndex < b.hierarchyIndex;
    return a.slot < b.slot;
  });
  for (const SortKey& key : order_) {
    const Item& item = items_[key.item];
    item.drawable->Draw({device_, view, item.shift});
    ++stats_.drawn;
  }
  device_.PopClip();
}

}  // namespace platform
