/*
 * Steers a camera object after its target, once per frame in LateUpdate. The target drags a focus
 * point by the edges of a dead zone, and the camera eases towards that focus plus offset and
 * look-ahead, held inside the level bounds. LookDown, KeepAbove and KeepMargin then correct the
 * result in that order, each able to overrule the one before. Focus, damping velocities and fall
 * state carry over between frames; a different target restarts them and skips the easing.
 */
#include "platform/render/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SmoothDamp.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2DWorld.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {

// Slower than this (units per second) the target counts as standing still, so the
// look-ahead does not flicker on tiny corrections.
constexpr float LOOK_AHEAD_MIN_SPEED = 0.5f;
// Slower than this the target is not falling (a jump's top, a step down).
constexpr float FALL_MIN_SPEED = 3.0f;
// How much faster than the target the view's lower edge moves down to where a fall needs it.
constexpr float FALL_CATCH_UP_SPEED = 25.0f;
// How far above the landing the view's bottom edge stays.
constexpr float LANDING_MARGIN = 0.3f;

// A range no wider than the view is centred, which also keeps std::clamp's limits in order. From 0
// to 10, a half of 3 allows centres 3 to 7, while a half of 6 gives 5.
float ClampAxis(float wanted, float low, float high, float half) {
  if (high - low <= 2 * half) return (low + high) * 0.5f;
  return std::clamp(wanted, low + half, high - half);
}

}  // namespace

void FollowCamera::Describe(TypeBuilder<FollowCamera>& t) {
  t.OptionalField("target", &FollowCamera::target);
  t.Field("smoothTime", &FollowCamera::smoothTime);
  t.Field("deadZone", &FollowCamera::deadZone);
  t.Field("offset", &FollowCamera::offset);
  t.Field("lookAhead", &FollowCamera::lookAhead);
  t.Field("lookAheadSmoothTime", &FollowCamera::lookAheadSmoothTime);
  t.Field("levelBounds", &FollowCamera::levelBounds);
  t.Field("edgeMargin", &FollowCamera::edgeMargin);
  t.Field("bottomMargin", &FollowCamera::bottomMargin);
  t.Field("fallLookTime", &FollowCamera::fallLookTime);
  t.Field("targetFootDrop", &FollowCamera::targetFootDrop);
  t.Field("fallHeadroom", &FollowCamera::fallHeadroom);
  t.Field("landingLayers", &FollowCamera::landingLayers);
  t.Private("followed", &FollowCamera::followed_);
  t.Private("focus", &FollowCamera::focus_);
  t.Private("velocity", &FollowCamera::velocity_);
  t.Private("lookAheadOffset", &FollowCamera::lookAheadOffset_);
  t.Private("lookAheadVelocity", &FollowCamera::lookAheadVelocity_);
  t.Private("lookDirection", &FollowCamera::lookDirection_);
  t.Private("lastTargetX", &FollowCamera::lastTargetX_);
  t.Private("lastTargetY", &FollowCamera::lastTargetY_);
  t.Private("fallLimit", &FollowCamera::fallLimit_);
  t.Private("falling", &FollowCamera::falling_);
}

Vec2 FollowCamera::HalfView() const {
  const Camera* camera = gameObject().GetComponent<Camera>();
  return camera ? camera->halfExtents() : Vec2{};
}

Vec2 FollowCamera::ClampToBounds(Vec2 wanted) const {
  if (levelBounds.Empty()) return wanted;
  const Vec2 half = HalfView();
  return {ClampAxis(wanted.x, levelBounds.xMin(), levelBounds.xMax(), half.x),
          ClampAxis(wanted.y, levelBounds.yMin(), levelBounds.yMax(), half.y)};
}

float FollowCamera::KeepMargin(float viewX, float targetX) const {
  if (!(edgeMargin > 0)) return viewX;
  const float half = HalfView().x;
  // A view narrower than two margins centres on the target.
  const float margin = std::min(edgeMargin, half);
  // With half 8, margin 2 and the target at 10, the centre may lie from 4 to 16.
  return std::clamp(viewX, targetX - half + margin, targetX + half - margin);
}

float FollowCamera::KeepAbove(float viewY, float targetY) const {
  if (!(bottomMargin > 0)) return viewY;
  const Vec2 half = HalfView();
  // The highest centre that leaves the margin below the target: for a target at 10, half 5 and
  // margin 2 it is 13, with the bottom edge at 8.
  const float lowest = targetY + half.y - std::min(bottomMargin, half.y);
  if (viewY <= lowest) return viewY;
  return ClampToBounds({0, lowest}).y;
}

// Positive downwards. Without a body the speed comes from the drop since last frame, so
// lastTargetY_ must still hold the previous height here.
float FollowCamera::FallSpeed(Vec2 targetPosition, float dt) const {
  const Transform* followed = followed_.Get();
  if (const Body* body = followed ? followed->gameObject().GetComponent<Body>() : nullptr) return -body->velocity().y;
  return dt > 0 ? (lastTargetY_ - targetPosition.y) / dt : 0;
}

float FollowCamera::LookDown(float viewY, Vec2 targetPosition, float dt) {
  const float speed = fallLookTime > 0 ? FallSpeed(targetPosition, dt) : 0;
  // A fallLookTime of 0 ends here too; clearing falling_ makes the next fall start its limit
  // afresh.
  if (!(speed >= FALL_MIN_SPEED)) {
    falling_ = false;
    return viewY;
  }
  const float half = HalfView().y;
  float gravity = 0;
  if (const Body* body = followed_.Get()->gameObject().GetComponent<Body>()) {
    if (const Box2DWorld* world = Physics::Of(scene()))
      gravity = std::max(0.0f, -world->gravity().y) * body->gravityScale();
  }
  const float feet = targetPosition.y - targetFootDrop;
  // Distance fallen under constant gravity: speed 10, gravity 20 and 0.5 seconds give 5 + 2.5, so
  // 7.5 units below the feet.
  float lowest = feet - (speed * fallLookTime + 0.5f * gravity * fallLookTime * fallLookTime);
  const auto landing = Physics::Raycast(scene(), {targetPosition.x, feet}, {0, -1}, feet - lowest,
                                        static_cast<uint32_t>(landingLayers), true);
  if (landing) lowest = landing->point.y - LANDING_MARGIN;
  const float wanted = lowest + half;
  // The limit starts at the present view height, then sinks towards wanted: at speed 10 and a step
  // of 0.02 seconds, by 35 * 0.02 = 0.7 units a frame.
  if (!falling_) fallLimit_ = std::max(viewY, wanted);
  falling_ = true;
  fallLimit_ = std::max(wanted, fallLimit_ - (speed + FALL_CATCH_UP_SPEED) * dt);
  const float keepInView = targetPosition.y + fallHeadroom - half;
  // The limit can only lower the view; keepInView raises it again if the headroom would be lost,
  // and the level bounds come last.
  return ClampToBounds({0, std::max(std::min(viewY, fallLimit_), keepInView)}).y;
}

void FollowCamera::LateUpdate() {
  Transform* followedNow = target.Get();
  if (!followedNow) return;
  const Vec2 targetPosition = followedNow->position().xy();
  const float dt = time().deltaTime;
  const bool snap = followed_.Get() != followedNow;

  if (snap) {
    followed_ = Ref<Transform>(followedNow);
    focus_ = targetPosition;
    velocity_ = {};
    lookAheadOffset_ = 0;
    lookAheadVelocity_ = 0;
    lookDirection_ = 0;
    falling_ = false;
  } else {
    // Moves the focus just enough to put the target back on the box's edge: with focus 0 and slack
    // 0.5, a target at 0.8 moves it to 0.3, one at 0.4 not at all.
    const auto follow = [](float& focus, float wanted, float slack) {
      if (wanted > focus + slack) focus = wanted - slack;
      if (wanted < focus - slack) focus = wanted + slack;
    };
    follow(focus_.x, targetPosition.x, std::max(0.0f, deadZone.x));
    follow(focus_.y, targetPosition.y, std::max(0.0f, deadZone.y));
    if (lookAhead != 0 && dt > 0) {
      const float speed = (targetPosition.x - lastTargetX_) / dt;
      // Below the threshold the last direction stays, so the look-ahead holds after the target
      // stops.
      if (std::fabs(speed) >= LOOK_AHEAD_MIN_SPEED) lookDirection_ = speed > 0 ? 1.0f : -1.0f;
      lookAheadOffset_ =
          SmoothDamp(lookAheadOffset_, lookDirection_ * lookAhead, lookAheadVelocity_, lookAheadSmoothTime, dt);
    }
  }
  lastTargetX_ = targetPosition.x;

  const Vec2 wanted = ClampToBounds(focus_ + offset + Vec2{lookAheadOffset_, 0});
  const Vec3 current = transform().position();
  Vec2 next = wanted;
  if (!snap) {
    next = SmoothDamp(Vec3{current.x, current.y, 0}, Vec3{wanted.x, wanted.y, 0}, velocity_, smoothTime, dt).xy();
    // Easing from outside the bounds (they just changed) would show what lies beyond.
    next = ClampToBounds(next);
  }
  // Skipped on a snap, when lastTargetY_ still belongs to the former target.
  if (!snap) next.y = LookDown(next.y, targetPosition, dt);
  lastTargetY_ = targetPosition.y;
  next.y = KeepAbove(next.y, targetPosition.y);
  // Runs after the last clamp, so the edge margin can overrule the level bounds.
  next.x = KeepMargin(next.x, targetPosition.x);
  transform().SetPosition({next.x, next.y, current.z});
}

}  // namespace platform
