#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawShift.h"

namespace platform {

class RenderDevice;

// What one drawable needs to draw itself for one camera.
struct DrawContext {
  RenderDevice& device;
  const CameraView& view;
  // Where physics interpolation puts the object this frame.
  DrawShift shift;

  Vec2 ToDevice(Vec3 world) const { return view.WorldToDevice(shift.Apply(world.xy())); }
};

// A component that the draw pass draws: sprites, tile maps, particles. The pass sorts
// by depth (the bounds' z, further first), then sorting order, then hierarchy order.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual int drawSortingOrder() const = 0;
  // World box, as logic sees it (no interpolation).
  virtual Bounds bounds() const = 0;
  virtual void Draw(const DrawContext& context) const = 0;
  // World-space drawings (particles already thrown) stay put when their object moves.
  virtual bool followsInterpolation() const { return true; }
  // A box that holds bounds() until the object notes a change (see SceneObserver), for
  // the draw pass's spatial index. None when the bounds move on their own (particles, a
  // layer that follows the camera): the pass then looks at the drawable every frame.
  virtual std::optional<Bounds> settledBounds() const { return std::nullopt; }
};

}  // namespace platform
