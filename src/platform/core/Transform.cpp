/*
 * Stores each pose relative to the parent and works out world values on demand along the parent
 * chain, so moving a parent touches no child's fields. World setters convert into parent space and
 * end in the local setters, which stamp a new version and notify. Sibling order lives in the
 * parent's child list, or in the scene's root list for a transform with no parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// One counter serves every transform because version() takes a maximum along the chain. With
// separate counts, a parent going from 2 to 3 would be hidden by a child at 5.
uint64_t NextVersion() {
  static uint64_t counter = 0;
  return ++counter;
}

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * DEG_TO_RAD;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An axis scaled to 0 has no inverse; it gives 0 rather than an infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  localVersion_ = NextVersion();
  NoteChanged();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  localVersion_ = NextVersion();
  NoteChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  localVersion_ = NextVersion();
  NoteChanged();
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::Translate(Vec3 delta) {
  // The world rotation turns the step, and SetPosition then converts the result into parent space,
  // so delta is a distance in world units.
  const Vec2 d = Rotate(delta.xy(), rotation());
  SetPosition(position() + Vec3(d.x, d.y, delta.z));
}

// Scales, turns, then shifts at each level, going up. With scale 2, rotation 90 and position (10,
// 0), local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const Transform* t = this; t; t = t->parent_) {
    const Vec2 scaled{p.x * t->localScale_.x, p.y * t->localScale_.y};
    const Vec2 turned = Rotate(scaled, t->localRotation_);
    p = {turned.x + t->localPosition_.x, turned.y + t->localPosition_.y, p.z * t->localScale_.z + t->localPosition_.z};
  }
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Ancestors are undone first, from the root down, then this level in reverse order: shift, turn,
  // scale.
  const Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec2 turned = Rotate(Vec2(p.x - localPosition_.x, p.y - localPosition_.y), -localRotation_);
  return {SafeDivide(turned.x, localScale_.x), SafeDivide(turned.y, localScale_.y),
          SafeDivide(p.z - localPosition_.z, localScale_.z)};
}

Vec3 Transform::TransformDirection(Vec3 local) const {
  const Vec2 d = Rotate(local.xy(), rotation());
  return {d.x, d.y, local.z};
}

std::vector<Transform*>& Transform::SiblingList() const {
  if (parent_) return parent_->children_;
  return gameObject().scene().rootList();
}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // A tree being torn down stays whole until it is gone; hooks can't move parts in or out.
  if (gameObject().dying() || (newParent && newParent->gameObject().dying())) return;
  // Refuse cycles: a transform can't go under itself or its own descendant.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();

  auto& oldList = SiblingList();
  // SiblingList() depends on parent_, so the removal comes before the change of parent and the
  // insertion after it.
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  parent_ = newParent;
  SiblingList().push_back(this);

  if (keepWorldPosition) {
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1, 1, 1);
    // World scale 6 under a parent scaled 2 gives a local 3.
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
    localRotation_ = parent_ ? worldRot - parent_->rotation() : worldRot;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
  }
  // The new ancestors may carry lower versions than the old ones, and version() must still rise
  // after the move.
  localVersion_ = NextVersion();
  gameObject().scene().NoteHierarchyChanged();
  NoteChanged();
  gameObject().RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
  const auto& list = SiblingList();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The range is taken after the removal, so index is the final place: A moved to 1 in A, B, C
  // gives B, A, C. SetAsLastSibling passes one more than fits and lands at the end through the
  // clamp.
  const auto clamped = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), this);
  gameObject().scene().NoteHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

uint64_t Transform::version() const {
  uint64_t v = localVersion_;
  for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->localVersion_);
  return v;
}

}  // namespace platform
