#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumMembers.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rig/RigEnums.h"
#include "platform/rig/RigPose.h"

namespace platform {

class CharacterRig;

// Poses a CharacterRig's bones every frame in scaled time: a looping state, with a
// one-shot action (attack) over the upper body and a short flinch over everything.
// Nothing advances while the time scale is 0.
class RigAnimator : public Behaviour {
 public:
  // The rig to pose; the one on this object when unset.
  Ref<CharacterRig> rig;
  // Playback speed of every clip.
  float speed = 1;
  // Ground speed (units/s) the Run cycle is drawn for. When set, Run's cadence follows
  // how fast the figure really moves, so a slow push of the stick doesn't slide the feet;
  // 0 plays Run at its own rate.
  float runStrideSpeed = 0;
  // The same for the Walk cycle.
  float walkStrideSpeed = 0;

  enum class Action : int32_t { NONE = 0, SLASH = 1, BOW_SHOT = 2 };

  static void Describe(TypeBuilder<RigAnimator>& t);
  void Awake() override;
  void LateUpdate() override;

  // Same state again keeps playing; another restarts from its beginning. Ignored once
  // dead, and for numbers that are no state (logged).
  void SetState(int value);
  void SetState(AnimationState value);
  // One attack chosen by the rig's weapon type; the looping state resumes after it.
  void Attack();
  // A short flinch over whatever plays.
  void Hit();
  // The flinch's red flash alone, with no movement.
  void Flash();
  // The death animation, which stays.
  void Die();

  AnimationState state() const { return state_; }
  float stateTime() const { return stateTime_; }
  Action action() const { return action_; }
  float actionTime() const { return actionTime_; }
  bool hitPlaying() const { return hitTime_ >= 0; }
  float hitTime() const { return hitTime_; }
  bool dead() const { return dead_; }

  // Advances by the given scaled seconds and poses the rig (LateUpdate calls it with
  // the frame's scaled time).
  void Advance(float seconds);
  // The pose the rig shows now.
  RigPose CurrentPose() const;

  // Seconds over which one looping state fades into the next.
  static constexpr float STATE_BLEND = 0.15f;

 private:
  CharacterRig* Rig() const;
  // The looping state, faded from the pose it left.
  RigPose BasePose() const;
  void BeginState(AnimationState value);
  void ApplyPose(const RigPose& pose) const;
  void TrackGroundSpeed(float seconds);
  float StrideRate() const;

  AnimationState state_ = AnimationState::IDLE;
  float stateTime_ = 0;
  Action action_ = Action::NONE;
  float actionTime_ = 0;
  float hitTime_ = -1;
  float flashTime_ = -1;
  bool dead_ = false;
  float blendTime_ = STATE_BLEND;
  RigPose blendFrom_;
  // Smoothed horizontal speed of the figure, measured from its position frame to frame.
  float groundSpeed_ = 0;
  float lastX_ = 0;
  bool tracked_ = false;
};

template <>
struct EnumMembers<RigAnimator::Action> {
  static constexpr RigAnimator::Action VALUES[] = {RigAnimator::Action::NONE, RigAnimator::Action::SLASH,
                                                   RigAnimator::Action::BOW_SHOT};
};

}  // namespace platform
