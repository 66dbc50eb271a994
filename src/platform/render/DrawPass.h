#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/render/BodyInterpolation.h"
#include "platform/render/Bounds.h"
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
    // Drawables drawn, summed over cameras, and those left out by layer or view.
    int drawn = 0;
    int culled = 0;
  };

  explicit DrawPass(RenderDevice& device) : device_(device) {}

  void SetOverlay(std::function<void(RenderDevice&)> overlay) { overlay_ = std::move(overlay); }
  // Screen colour when no camera draws (the overlay still does).
  void SetEmptyColor(Color colour) { emptyColor_ = colour; }

  void Draw(const Scene& scene);
  const Stats& lastStats() const { return stats_; }
  RenderDevice& device() const { return device_; }

 private:
  struct Item {
    const Drawable* drawable = nullptr;
    Bounds bounds;
    DrawShift shift;
    int layer = 0;
    int sortingOrder = 0;
    uint32_t hierarchyIndex = 0;
  };

  enum class Kind { OTHER, CAMERA, DRAWABLE };
  // What a component class is to the pass, remembered per class: most components are
  // neither, and asking the language each time costs more than the rest of the pass.
  // For drawables it also remembers where the Drawable base sits in the object (a
  // fixed offset per class, as no drawable inherits it virtually).
  struct KnownKind {
    const std::type_info* type = nullptr;
    Kind kind = Kind::OTHER;
    std::ptrdiff_t drawableOffset = 0;
  };
  const KnownKind& KindOf(const Component& component);
  struct SortKey {
    float z = 0;
    int sortingOrder = 0;
    uint32_t hierarchyIndex = 0;
    uint32_t item = 0;
  };

  void Collect(const Scene& scene);
  void Visit(GameObject& object);
  void DrawCamera(const Camera& camera);

  RenderDevice& device_;
  std::function<void(RenderDevice&)> overlay_;
  Color emptyColor_{0, 0, 0, 1};
  std::vector<Item> items_;
  std::vector<SortKey> order_;
  std::vector<KnownKind> kinds_;
  std::vector<const Camera*> cameras_;
  uint32_t nextIndex_ = 0;
  float alpha_ = 0;
  const DrawInterpolation* interpolation_ = nullptr;
  BodyInterpolation bodyInterpolation_;
  Stats stats_;
};

}  // namespace platform
