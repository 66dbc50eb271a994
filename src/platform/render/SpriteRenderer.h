#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Drawable.h"
#include "platform/render/Quad.h"
#include "platform/render/SpriteFieldTraits.h"

namespace platform {

// Draws one sprite at its object's world transform (position, rotation, scale), tinted
// by its colour; the colour's alpha is the opacity. Flips mirror about the pivot.
class SpriteRenderer : public Component, public Drawable {
 public:
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  int32_t sortingOrder = 0;

  static void Describe(TypeBuilder<SpriteRenderer>& t);

  const Sprite* sprite() const { return sprite_; }
  // Tells the scene (the draw pass's index) that the picture changed.
  void SetSprite(const Sprite* picture);
  float opacity() const { return color.a; }
  int drawSortingOrder() const override { return sortingOrder; }
  // Box around the sprite's quad after the full world transform; a point at the
  // object's position when there is no sprite.
  Bounds bounds() const override;
  // The box of the sprite mirrored about its pivot both ways, so flips need no notice.
  std::optional<Bounds> settledBounds() const override;
  void Draw(const DrawContext& context) const override;

 private:
  // The sprite's corners in world units, in the order a Quad takes them. Kept until the
  // transform, sprite or flips change: most sprites never move, and bounds and drawing
  // both need them every frame.
  const std::array<Vec3, 4>& WorldCorners() const;

  struct CornerCache {
    uint64_t version = 0;
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    bool valid = false;
    std::array<Vec3, 4> corners{};
  };
  const Sprite* sprite_ = nullptr;
  mutable CornerCache cache_;
};

}  // namespace platform
