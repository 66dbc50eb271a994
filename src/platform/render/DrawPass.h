#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/BodyInterpolation.h"
#include "platform/render/Bounds.h"
#include "platform/render/DrawIndex.h"
#include "platform/render/DrawKinds.h"
#include "platform/render/DrawShift.h"

namespace platform {

class Camera;
class Component;
class Drawable;
class DrawInterpolation;
class GameObject;
class RenderDevice;
class Scene;

// Draws a scene: every enabled camera on an active object in increasing depth, each
// showing the drawables on its layers that fall in its view, further (larger z) first,
// then by sorting order, then in hierarchy order; then the overlay (the user interface)
// on top. It only reads the scene. The caller presents the frame. Bodies are drawn
// between physics steps through the scene's DrawInterpolation service, or through
// BodyInterpolation when the scene has physics and no such service.
class DrawPass {
 public:
  struct Stats {
    int cameras = 0;
    // Drawables drawn, summed over cameras, and those looked at and left out by layer
    // or view (the spatial index skips far chunks without looking).
    int drawn = 0;
    int culled = 0;
  };
  // How the pass finds what a camera may show: its spatial index of the scene, or a walk
  // over every object each frame (the plain way, kept to check the index against).
  enum class Gather { INDEX, WALK };

  explicit DrawPass(RenderDevice& device, Gather gather = Gather::INDEX) : device_(device), gather_(gather) {}

  void SetOverlay(std::function<void(RenderDevice&)> overlay) { overlay_ = std::move(overlay); }
  // Screen colour when no camera draws (the overlay still does).
  void SetEmptyColor(Color colour) { emptyColor_ = colour; }

  void Draw(const Scene& scene);
  // Draws the world (no overlay) into the device's still, for the scene's HeldPicture;
  // false when the device keeps no stills.
  bool TakePicture(const Scene& scene);
  const Stats& lastStats() const { return stats_; }
  RenderDevice& device() const { return device_; }

 private:
  struct Item {
    const Drawable* drawable = nullptr;
    Bounds bounds;
    DrawShift shift;
  };
  struct SortKey {
    float z = 0;
    int sortingOrder = 0;
    uint32_t hierarchyIndex = 0;
    // Place of the component on its object.
    uint32_t slot = 0;
    uint32_t item = 0;
  };
  struct CameraKey {
    const Camera* camera = nullptr;
    uint32_t hierarchyIndex = 0;
    uint32_t slot = 0;
  };

  void PrepareCameras(const Scene& scene);
  void Walk(const Scene& scene);
  void Visit(GameObject& object);
  void GatherFromIndex(const Bounds& visible, const Camera& camera);
  void DrawCamera(const Camera& camera);
  // Adds the drawable when the camera shows it.
  void Consider(const GameObject& object, const Drawable& drawable, const DrawShift& shift, uint32_t hierarchyIndex,
                uint32_t slot, const Bounds& visible, const Camera& camera);

  RenderDevice& device_;
  Gather gather_;
  std::function<void(RenderDevice&)> overlay_;
  // Drawing over a held still: only its layer, and no camera clears.
  bool overPictureOnly_ = false;
  Color emptyColor_{0, 0, 0, 1};
  // The walk's drawables on active objects, in hierarchy order, for every camera.
  struct Walked {
    const GameObject* object = nullptr;
    const Drawable* drawable = nullptr;
    DrawShift shift;
    uint32_t hierarchyIndex = 0;
    uint32_t slot = 0;
  };
  std::vector<Walked> walked_;
  std::vector<Item> items_;
  std::vector<SortKey> order_;
  std::vector<CameraKey> cameras_;
  DrawKinds kinds_;
  DrawIndex index_;
  uint32_t nextIndex_ = 0;
  float alpha_ = 0;
  const DrawInterpolation* interpolation_ = nullptr;
  BodyInterpolation bodyInterpolation_;
  Stats stats_;
};

}  // namespace platform
