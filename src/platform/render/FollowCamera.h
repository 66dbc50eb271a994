#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Rect.h"

namespace platform {

// Keeps a target in view: the target moves freely inside a dead zone around the view's
// focus, the camera eases after it (critically damped, in scaled time, after all other
// motion of the frame) with an optional look-ahead in the direction the target moves,
// and the view stays inside the level's bounds. A new target is met in one jump.
class FollowCamera : public Behaviour {
 public:
  Ref<Transform> target;
  // Seconds the camera takes, roughly, to catch up.
  float smoothTime = 0.15f;
  // Half-size of the box around the focus within which the target moves the camera not.
  Vec2 deadZone{0.5f, 0.75f};
  // Where the view centres, relative to the focus.
  Vec2 offset;
  // World units shown ahead of a moving target; 0 turns it off.
  float lookAhead = 0;
  float lookAheadSmoothTime = 0.5f;
  // The view stays inside; empty means unbounded.
  Rect levelBounds;
  // World units the target keeps from the view's left and right edges, even where that
  // shows a little beyond the level's bounds (at its ends); 0 turns it off.
  float edgeMargin = 0;
  // World units the target keeps above the view's bottom edge, so a fast fall shows the
  // ground coming; the level's bounds still rule (a fall into a pit leaves the view).
  // 0 turns it off.
  float bottomMargin = 0;
  // While the target falls, the view reaches down as far as the fall carries it in this
  // many seconds (from its speed and its body's gravity), or to the first solid ground
  // on `landingLayers` below it, whichever is nearer, so a landing (or a pit without one)
  // shows before it comes. The target stays in view, `fallHeadroom` under the top edge.
  // 0 turns it off.
  float fallLookTime = 0;
  // From the target's position down to its feet, and up to the top of its head.
  float targetFootDrop = 0;
  float fallHeadroom = 1;
  int32_t landingLayers = -1;

  static void Describe(TypeBuilder<FollowCamera>& t);

  void SetFollowTarget(Transform& newTarget) { target = Ref<Transform>(newTarget); }
  void SetLevelBounds(Rect bounds) { levelBounds = bounds; }
  // The view centre nearest to wanted that keeps the view inside the level bounds.
  Vec2 ClampToBounds(Vec2 wanted) const;

  void LateUpdate() override;

 private:
  Vec2 HalfView() const;
  float KeepMargin(float viewX, float targetX) const;
  float KeepAbove(float viewY, float targetY) const;
  float LookDown(float viewY, Vec2 targetPosition, float dt);
  float FallSpeed(Vec2 targetPosition, float dt) const;

  Ref<Transform> followed_;
  Vec2 focus_;
  Vec3 velocity_;
  float lookAheadOffset_ = 0;
  float lookAheadVelocity_ = 0;
  float lookDirection_ = 0;
  float lastTargetX_ = 0;
  float lastTargetY_ = 0;
  // The highest the view's centre may be while a fall lasts; it eases down to what the
  // fall needs, so the view never jumps when a fall begins.
  float fallLimit_ = 0;
  bool falling_ = false;
};

}  // namespace platform
