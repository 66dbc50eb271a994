/*
 * Static front for a scene's Box2D world. Queries look the world up through Of and pass their
 * arguments on; a scene without one gives an empty result instead of an error. The layer matrix
 * lives here rather than in a world, so changing it ends with a refresh of the filters across all
 * worlds.
 */
#include "platform/physics/Physics.h"

#include <array>
#include <memory>

#include "platform/core/Scene.h"
#include "platform/physics/Box2DWorld.h"
#include "platform/physics/GroundCollider.h"

namespace platform {
namespace {

// Bit b of entry a says whether layers a and b collide. The table is built on first use with every
// pair colliding.
std::array<uint32_t, 32>& LayerMasks() {
  static std::array<uint32_t, 32> masks = [] {
    std::array<uint32_t, 32> all{};
    all.fill(Physics::ALL_LAYERS);
    return all;
  }();
  return masks;
}

// Guards the shifts and the table index alike: shifting a 32-bit value by 32 or more is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

Box2DWorld& Physics::Install(Scene& scene) {
  auto world = std::make_unique<Box2DWorld>(scene);
  // Taken before the move, after which `world` can no longer be used to reach the object. The
  // scene is given its world before AdoptScene runs.
  Box2DWorld& ref = *world;
  scene.SetPhysics(std::move(world));
  ref.AdoptScene();
  return ref;
}

// Also null when the scene's physics is of some other type.
Box2DWorld* Physics::Of(const Scene& scene) { return dynamic_cast<Box2DWorld*>(scene.physics()); }

void Physics::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto& masks = LayerMasks();
  const uint32_t bitA = 1u << layerA;
  const uint32_t bitB = 1u << layerB;
  // Both rows change together to keep the matrix symmetric: for layers 1 and 3, entry 1 changes
  // bit 3 and entry 3 changes bit 1.
  if (collide) {
    masks[static_cast<size_t>(layerA)] |= bitB;
    masks[static_cast<size_t>(layerB)] |= bitA;
  } else {
    masks[static_cast<size_t>(layerA)] &= ~bitB;
    masks[static_cast<size_t>(layerB)] &= ~bitA;
  }
  Box2DWorld::RefreshAllFilters();
}

bool Physics::GetLayerCollision(int layerA, int layerB) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (LayerMasks()[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

// An invalid layer gets an empty mask, in line with GetLayerCollision answering false for it.
uint32_t Physics::LayerMaskFor(int layer) { return ValidLayer(layer) ? LayerMasks()[static_cast<size_t>(layer)] : 0; }

void Physics::ResetLayerCollisions() {
  LayerMasks().fill(ALL_LAYERS);
  Box2DWorld::RefreshAllFilters();
}

std::vector<Collider*> Physics::OverlapCircleAll(const Scene& scene, Vec2 centre, float radius, uint32_t layerMask) {
  const Box2DWorld* world = Of(scene);
  return world ? world->OverlapCircleAll(centre, radius, layerMask) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBoxAll(const Scene& scene, Vec2 centre, Vec2 size, float angleDegrees,
                                              uint32_t layerMask) {
  const Box2DWorld* world = Of(scene);
  return world ? world->OverlapBoxAll(centre, size, angleDegrees, layerMask) : std::vector<Collider*>{};
}

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                           uint32_t layerMask, bool solidOnly) {
  const Box2DWorld* world = Of(scene);
  return world ? world->Raycast(origin, direction, distance, layerMask, solidOnly) : std::nullopt;
}

GroundCollider& Physics::AddGroundChains(Scene& scene, std::vector<std::vector<Vec2>> chains, float friction, int layer,
                                         Transform* parent, const std::string& name) {
  GameObject& ground = scene.CreateObject(name, parent);
  // Set before the collider is added, so the component finds the object already on its layer.
  ground.layer = layer;
  auto& collider = ground.AddComponent<GroundCollider>();
  collider.SetFriction(friction);
  collider.SetChains(std::move(chains));
  return collider;
}

}  // namespace platform
