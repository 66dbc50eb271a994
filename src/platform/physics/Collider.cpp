/*
 * Holds the settings common to all colliders and passes each change on to the physics world the
 * collider is registered with. A null world_ means it is not registered, and then setters only
 * store their value.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Scene.h"
#include "platform/physics/Box2DWorld.h"
#include "platform/physics/Physics.h"

namespace platform {

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this, false);
}

void Collider::OnEnable() {
  // The world_ check keeps a second enable from registering the collider twice.
  if (Box2DWorld* world = Physics::Of(scene()); world && !world_) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this, true);
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) world_->TriggerChanged(*this);
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
  material_ = material;
  ShapeChanged();
}

void Collider::SetDensity(float density) {
  // Negative densities are stored as 0.
  density_ = density < 0 ? 0 : density;
  ShapeChanged();
}

bool Collider::IsTouching(const Collider& other) const {
  // Two unregistered colliders both have a null world_, so the first test is needed to keep them
  // from matching.
  return world_ && other.world_ == world_ && world_->IsTouching(*this, other);
}

void Collider::ShapeChanged() {
  if (world_) world_->RebuildCollider(*this);
}

}  // namespace platform
