#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Box2DWorld;
class Collider;
class GroundCollider;
class Scene;
class Transform;

// Entry points for behaviours and loaders: the scene's world, the layer matrix,
// overlap queries and ground building.
class Physics {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

  // Puts a Box2D world into the scene and registers what is already live.
  static Box2DWorld& Install(Scene& scene);
  // The scene's Box2D world; null when the scene has none.
  static Box2DWorld* Of(const Scene& scene);

  // The collision matrix over the 32 layers, shared by every scene. Layers outside
  // 0..31 are ignored.
  static void SetLayerCollision(int layerA, int layerB, bool collide);
  static bool GetLayerCollision(int layerA, int layerB);
  static uint32_t LayerMaskFor(int layer);
  static void ResetLayerCollisions();

  // Every collider (triggers included) on the mask's layers overlapping the circle, as
  // of the last physics step plus colliders added since.
  static std::vector<Collider*> OverlapCircleAll(const Scene& scene, Vec2 centre, float radius,
                                                 uint32_t layerMask = ALL_LAYERS);
  static std::vector<Collider*> OverlapBoxAll(const Scene& scene, Vec2 centre, Vec2 size, float angleDegrees = 0,
                                              uint32_t layerMask = ALL_LAYERS);
  // The nearest collider along the ray within the distance; solidOnly passes through triggers.
  static std::optional<RaycastHit> Raycast(const Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                           uint32_t layerMask = ALL_LAYERS, bool solidOnly = false);

  // A new object holding the chains (see GroundCollider) in its local space: world
  // units when the parent is at the origin unscaled, or when there is none.
  static GroundCollider& AddGroundChains(Scene& scene, std::vector<std::vector<Vec2>> chains, float friction = 0.4f,
                                         int layer = 0, Transform* parent = nullptr,
                                         const std::string& name = "Ground");
};

}  // namespace platform
