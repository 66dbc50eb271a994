/*
 * Works out how far to move an object's drawing from its body's current pose to an interpolated
 * one, by walking up the transform parents to a body. MayShift and MayShiftBelow only tell whether
 * that could happen, and may say yes where ShiftOf returns no shift.
 */
#include "platform/render/BodyInterpolation.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Body.h"

namespace platform {

DrawShift BodyInterpolation::ShiftOf(const GameObject& object, float alpha) const {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const Body* body = t->gameObject().GetComponent<Body>();
    if (!body || !body->isActiveAndEnabled()) continue;
    // A static body ends the search, so a moving body further up has no effect on this object.
    if (body->bodyType() == BodyType::STATIC) return {};
    const Vec2 now = body->position();
    const Vec2 drawn = body->InterpolatedPosition(alpha);
    const float turn = body->InterpolatedRotation(alpha) - body->rotation();
    return DrawShift::Make(drawn - now, now, turn);
  }
  return {};
}

namespace {

// Asked for every moved object each frame: no list of bodies is made to ask it.
bool HasMovingBody(const GameObject& object) {
  for (const auto& component : object.components()) {
    const auto* body = dynamic_cast<const Body*>(component.get());
    if (body && body->bodyType() != BodyType::STATIC) return true;
  }
  return false;
}

}  // namespace

bool BodyInterpolation::MayShift(const GameObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (HasMovingBody(t->gameObject())) return true;
  }
  return false;
}

bool BodyInterpolation::MayShiftBelow(const GameObject& object, bool parentMayShift) const {
  // The parent's answer stands for all ancestors, so only this object is examined.
  return parentMayShift || HasMovingBody(object);
}

}  // namespace platform
