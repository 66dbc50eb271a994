#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Colors.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteFieldTraits.h"

namespace platform {

// One backdrop layer behind a level: a sprite repeated side by side along x without end,
// following its parent (the camera) by a share of the camera's motion. The layer sits at
// `cameraShare` × the parent's position + its local position, so a share of 1 stays put
// on screen (the far sky), 0 stays put in the world, and the layers between slide past
// at their own speed, the far ones slowest.
class ParallaxLayer : public Component, public Drawable {
 public:
  const Sprite* sprite = nullptr;
  Color color{1, 1, 1, 1};
  int32_t sortingOrder = 0;
  // Share of the camera's motion the layer follows, per axis.
  Vec2 cameraShare{1, 1};
  // Distance between repeats in world units; 0 puts the copies edge to edge.
  float period = 0;
  // Fills from the layer's bottom edge to the bottom of the view (alpha 0: no fill), so a
  // layer that sinks below a tall view never shows what is behind it.
  Color fillBelow{0, 0, 0, 0};

  static void Describe(TypeBuilder<ParallaxLayer>& t);
  void Validate(Validator& validator) const override;

  // Where the copy with index 0 has its pivot, in world units.
  Vec2 origin() const;
  float repeatDistance() const;

  int drawSortingOrder() const override { return sortingOrder; }
  Bounds bounds() const override;
  void Draw(const DrawContext& context) const override;
  // The layer places itself from the camera; body interpolation has no part in it.
  bool followsInterpolation() const override { return false; }

 private:
  Vec2 size() const;
};

}  // namespace platform
