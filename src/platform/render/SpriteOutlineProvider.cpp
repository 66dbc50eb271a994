/*
 * Gives polygon colliders the outline of the sprite their object shows, mirrored like the picture.
 * The flips are read at each call, so a later flip shows only when the outline is requested again.
 */
#include "platform/render/SpriteOutlineProvider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void InstallSpriteOutlineProvider() {
  PolygonCollider::outlineProvider = [](const GameObject& object) {
    std::vector<Vec2> points;
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    // Without a renderer or sprite the result is an empty list.
    if (!renderer || !renderer->sprite()) return points;
    // A copy, because the mirroring below must not alter the sprite's own outline.
    points = renderer->sprite()->outline;
    if (renderer->flipX || renderer->flipY) {
      for (Vec2& p : points) p = {renderer->flipX ? -p.x : p.x, renderer->flipY ? -p.y : p.y};
      // One mirror turns the winding round; put it back to counter-clockwise.
      if (renderer->flipX != renderer->flipY) std::reverse(points.begin(), points.end());
    }
    return points;
  };
}

}  // namespace platform
