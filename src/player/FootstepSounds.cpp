/*
 * Turns the animator's clock into footstep sounds: while the figure walks or runs, the time in the
 * state is divided by half a cycle, and a change in the whole-number result plays one sound.
 */
#include "player/FootstepSounds.h"

#include <cmath>

#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/rig/RigAnimator.h"
#include "platform/rig/RigClips.h"

namespace game {

void FootstepSounds::Describe(platform::TypeBuilder<FootstepSounds>& t) {
  t.OptionalField("anim", &FootstepSounds::anim);
  t.Field("volume", &FootstepSounds::volume);
  t.Private("lastStep", &FootstepSounds::lastStep_);
}

void FootstepSounds::LateUpdate() {
  const platform::RigAnimator* animator = anim ? anim.Get() : gameObject().GetComponent<platform::RigAnimator>();
  if (!animator) return;
  const platform::AnimationState state = animator->state();
  const bool walking = state == platform::AnimationState::WALK || state == platform::AnimationState::RUN;
  if (!walking || animator->dead()) {
    // Forgetting the state makes the next walk or run count as fresh, even if it is the same state
    // as before.
    lastState_ = -1;
    return;
  }
  const float half = platform::RigClips::ForState(state).duration / 2;
  // With a 0.8 s cycle half is 0.4, so a state time of 0.9 gives step 2.
  const int step = static_cast<int>(std::floor(animator->stateTime() / half));
  // A fresh cycle puts its first foot down at once.
  if (static_cast<int>(state) != lastState_) {
    lastState_ = static_cast<int>(state);
    lastStep_ = step - 1;
  }
  // Tests for a change, so a long frame that passes several points still sounds once.
  if (step == lastStep_) return;
  lastStep_ = step;
  leftFoot_ = !leftFoot_;
  platform::Audio::Play(scene(), SoundNames::FOOTSTEP, transform().position().xy(), volume, leftFoot_ ? 1.0f : 0.9f);
}

}  // namespace game
