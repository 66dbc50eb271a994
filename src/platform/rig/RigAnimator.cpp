/*
 * Turns a figure's state, action, flinch and flash into one pose per frame and writes it to the
 * bones of the view that shows. LateUpdate measures ground speed, Advance moves the clocks,
 * CurrentPose layers the clips and ApplyPose sets transforms and colours. Requests such as Attack
 * or Hit only reset clocks, so their effect appears at the next Advance. A negative hitTime_ or
 * flashTime_ means that effect is off, and dead_ blocks later states and attacks.
 */
#include "platform/rig/RigAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigClips.h"
#include "platform/rig/RigSkeleton.h"
#include "platform/rig/RigView.h"

namespace platform {
namespace {

constexpr float ACTION_FADE_IN = 0.06f;
constexpr float ACTION_FADE_OUT = 0.12f;
constexpr float FLASH_LENGTH = 0.22f;
constexpr Color FLASH_TINT{1.0f, 0.42f, 0.38f, 1};
// Physics moves the figure only in steps, so the frame-to-frame speed is ragged; a
// tenth of a second evens it out without lagging a start or a stop.
constexpr float GROUND_SPEED_SMOOTHING = 0.1f;
// Below this a run cycle looks like slow motion; above it the legs blur.
constexpr float MIN_STRIDE_RATE = 0.4f;
constexpr float MAX_STRIDE_RATE = 1.3f;

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Guards the cast from a plain number: SetState(int) logs and drops a value that is not listed
// here, so a new state must be added to the switch.
bool IsState(int value) {
  switch (static_cast<AnimationState>(value)) {
    case AnimationState::IDLE:
    case AnimationState::READY:
    case AnimationState::WALK:
    case AnimationState::RUN:
    case AnimationState::JUMP:
    case AnimationState::CLIMB:
    case AnimationState::DEATH:
    case AnimationState::SHIELD_BLOCK:
    case AnimationState::WEAPON_BLOCK:
    case AnimationState::EVASION:
    case AnimationState::DANCE:
      return true;
  }
  return false;
}

const RigClip& ActionClip(RigAnimator::Action action) {
  return action == RigAnimator::Action::BOW_SHOT ? RigClips::BowShot() : RigClips::Slash();
}

Color Tint(Color base, float flash) {
  return {base.r + (base.r * FLASH_TINT.r - base.r) * flash, base.g + (base.g * FLASH_TINT.g - base.g) * flash,
          base.b + (base.b * FLASH_TINT.b - base.b) * flash, 1};
}

}  // namespace

void RigAnimator::Describe(TypeBuilder<RigAnimator>& t) {
  t.OptionalField("rig", &RigAnimator::rig);
  t.Field("speed", &RigAnimator::speed);
  t.Field("runStrideSpeed", &RigAnimator::runStrideSpeed);
  t.Field("walkStrideSpeed", &RigAnimator::walkStrideSpeed);
  t.Property<int32_t>(
      "state", [](const RigAnimator& a) { return static_cast<int32_t>(a.state_); },
      [](RigAnimator& a, const int32_t& v) { a.SetState(v); });
  t.Private("stateTime", &RigAnimator::stateTime_);
  t.Private("action", &RigAnimator::action_);
  t.Private("actionTime", &RigAnimator::actionTime_);
  t.Private("hitTime", &RigAnimator::hitTime_);
  t.Private("flashTime", &RigAnimator::flashTime_);
  t.Private("dead", &RigAnimator::dead_);
  t.Private("blendTime", &RigAnimator::blendTime_);
  t.Private("groundSpeed", &RigAnimator::groundSpeed_);
  t.Operation("Attack", &RigAnimator::Attack);
  t.Operation("Hit", &RigAnimator::Hit);
  t.Operation("Flash", &RigAnimator::Flash);
  t.Operation("Die", &RigAnimator::Die);
  t.Operation("SetState", static_cast<void (RigAnimator::*)(int)>(&RigAnimator::SetState));
}

void RigAnimator::Awake() {
  // The views must be built before the pose, which needs their bones; posing here spares the
  // figure a wait for its first LateUpdate.
  if (CharacterRig* figure = Rig()) figure->Build();
  ApplyPose(CurrentPose());
}

void RigAnimator::LateUpdate() {
  // Speed comes first because Advance uses it to pace the stride.
  TrackGroundSpeed(time().deltaTime);
  Advance(time().deltaTime);
}

void RigAnimator::TrackGroundSpeed(float seconds) {
  const float x = transform().position().x;
  // The first call only records x, as there is no earlier position to measure from; a zero step
  // would divide by zero.
  if (tracked_ && seconds > 0) {
    // A teleport (a level start) would read as a huge speed; the rate is capped anyway.
    const float measured =
        std::min(std::abs(x - lastX_) / seconds, 4 * std::max({runStrideSpeed, walkStrideSpeed, 1.0f}));
    // The exponential makes the smoothing independent of frame length: 0.1 s closes about 63% of
    // the gap, in one frame or in ten.
    groundSpeed_ += (measured - groundSpeed_) * (1 - std::exp(-seconds / GROUND_SPEED_SMOOTHING));
  }
  lastX_ = x;
  tracked_ = true;
}

float RigAnimator::StrideRate() const {
  const float stride = state_ == AnimationState::RUN    ? runStrideSpeed
                       : state_ == AnimationState::WALK ? walkStrideSpeed
                                                        : 0;
  // States other than run and walk play at their plain rate, as does a stride speed of zero, which
  // could not be divided by.
  if (stride <= 0) return 1;
  // With a stride speed of 4, moving at 3 gives 0.75, while standing still gives the lower limit
  // of 0.4.
  return std::clamp(groundSpeed_ / stride, MIN_STRIDE_RATE, MAX_STRIDE_RATE);
}

CharacterRig* RigAnimator::Rig() const { return rig ? rig.Get() : gameObject().GetComponent<CharacterRig>(); }

void RigAnimator::SetState(int value) {
  if (!IsState(value)) {
    scene().log().Write("RigAnimator: \"" + gameObject().name + "\" has no animation state " + std::to_string(value));
    return;
  }
  SetState(static_cast<AnimationState>(value));
}

void RigAnimator::SetState(AnimationState value) {
  if (value == AnimationState::DEATH) {
    Die();
    return;
  }
  // Asking for the current state again changes nothing, so callers may repeat it every frame
  // without restarting the clip.
  if (dead_ || value == state_) return;
  BeginState(value);
}

void RigAnimator::BeginState(AnimationState value) {
  // Must be taken before state_ and the clocks change. It includes any blend still under way, so a
  // quick second change starts from the pose last reached instead of jumping.
  blendFrom_ = BasePose();
  blendTime_ = 0;
  state_ = value;
  stateTime_ = 0;
}

void RigAnimator::Attack() {
  if (dead_) return;
  const CharacterRig* figure = Rig();
  // Without a rig the attack falls back to the slash. A call during an attack restarts it from the
  // beginning.
  const bool bow = figure && !IsMeleeWeapon(figure->weaponType());
  action_ = bow ? Action::BOW_SHOT : Action::SLASH;
  actionTime_ = 0;
}

void RigAnimator::Hit() { hitTime_ = 0; }

void RigAnimator::Flash() { flashTime_ = 0; }

void RigAnimator::Die() {
  if (dead_) return;
  dead_ = true;
  action_ = Action::NONE;
  actionTime_ = 0;
  // Goes straight to BeginState, since SetState would send DEATH back here and return at the dead_
  // check.
  BeginState(AnimationState::DEATH);
}

void RigAnimator::Advance(float seconds) {
  // A negative time or speed counts as zero: the clocks hold, but the pose is still applied below.
  const float dt = std::max(0.0f, seconds * speed);
  if (dt > 0) {
    // Only the state clip follows the stride rate; blends, actions, flinch and flash run on dt, so
    // a slow walk does not slow an attack.
    stateTime_ += dt * StrideRate();
    blendTime_ = std::min(STATE_BLEND, blendTime_ + dt);
    if (action_ != Action::NONE) {
      actionTime_ += dt;
      if (actionTime_ >= ActionClip(action_).duration) {
        action_ = Action::NONE;
        actionTime_ = 0;
      }
    }
    if (hitTime_ >= 0) {
      hitTime_ += dt;
      if (hitTime_ >= RigClips::Flinch().duration) hitTime_ = -1;
    }
    if (flashTime_ >= 0) {
      flashTime_ += dt;
      if (flashTime_ >= FLASH_LENGTH) flashTime_ = -1;
    }
  }
  ApplyPose(CurrentPose());
}

RigPose RigAnimator::BasePose() const {
  RigPose pose;
  RigClips::ForState(state_).Blend(stateTime_, 1, pose);
  if (blendTime_ < STATE_BLEND) {
    // Eases from the saved pose to the new clip: a quarter of the way through the blend the weight
    // is 0.25 * 0.25 * 2.5, about 0.16.
    const float w = Smooth(blendTime_ / STATE_BLEND);
    for (size_t i = 0; i < pose.bones.size(); ++i) {
      BonePose& to = pose.bones[i];
      const BonePose& from = blendFrom_.bones[i];
      to.offset = from.offset + (to.offset - from.offset) * w;
      to.rotation = from.rotation + (to.rotation - from.rotation) * w;
    }
  }
  return pose;
}

RigPose RigAnimator::CurrentPose() const {
  RigPose pose = BasePose();
  if (action_ != Action::NONE) {
    const RigClip& clip = ActionClip(action_);
    // The product fades the action in and out, reaching 0 at both ends of the clip; 0.03 s in, the
    // first factor is 0.5.
    const float weight = Smooth(actionTime_ / ACTION_FADE_IN) * Smooth((clip.duration - actionTime_) / ACTION_FADE_OUT);
    clip.Blend(actionTime_, weight, pose);
  }
  if (hitTime_ >= 0) {
    // Added after the action has been blended, so the flinch shows at full strength on top of it.
    RigClips::Flinch().Add(hitTime_, 1, pose);
    pose.flash = 1 - Smooth(hitTime_ / FLASH_LENGTH);
  }
  // The stronger flash wins, so a hit and a separate flash together never exceed 1.
  if (flashTime_ >= 0) pose.flash = std::max(pose.flash, 1 - Smooth(flashTime_ / FLASH_LENGTH));
  return pose;
}

void RigAnimator::ApplyPose(const RigPose& pose) const {
  const CharacterRig* figure = Rig();
  if (!figure) return;
  std::array<GameObject*, RIG_BONE_COUNT> bones{};
  // The flash tints every near part alike and every far part alike.
  const Color nearTint = Tint(Color{}, pose.flash);
  const Color farTint = Tint(FAR_SIDE_TINT, pose.flash);
  for (int v = 0; v < 2; ++v) {
    // Only the faced view shows; the other is posed when the figure turns to it, in the
    // same frame (turns happen before LateUpdate).
    const GameObject* shown = (v == 0 ? figure->rightView : figure->leftView).Get();
    if (!shown || !shown->activeSelf()) continue;
    const RigView* view = figure->View(v);
    if (!view || !view->Bones(bones)) continue;
    for (int i = 0; i < RIG_BONE_COUNT; ++i) {
      const auto bone = static_cast<RigBone>(i);
      const BoneLayout& layout = RigSkeleton::Layout(bone);
      const BonePose& p = pose[bone];
      // A bone left where it was keeps its transform's version, so nothing that hangs
      // on it (a weapon's hit box) is looked at again.
      Transform& t = bones[static_cast<size_t>(i)]->transform();
      const Vec3 position{layout.position.x + p.offset.x, layout.position.y + p.offset.y, 0};
      if (t.localPosition() != position) t.SetLocalPosition(position);
      const float rotation = layout.rotation + p.rotation;
      if (t.localRotation() != rotation) t.SetLocalRotation(rotation);
      if (SpriteRenderer* renderer = bones[static_cast<size_t>(i)]->GetComponent<SpriteRenderer>()) {
        const Color& tinted = layout.farSide ? farTint : nearTint;
        // Alpha stays the renderer's own, so a fade set elsewhere survives the tint.
        renderer->color = {tinted.r, tinted.g, tinted.b, renderer->color.a};
      }
    }
  }
}

}  // namespace platform
