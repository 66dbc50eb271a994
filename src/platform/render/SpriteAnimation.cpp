/*
 * Plays a clip by counting seconds since it was enabled and working out the frame and pose afresh
 * from that count on each update. Apply never builds on the previous update's pose: rotation,
 * position and scale are offsets from a rest pose stored at the first enable, so rounding errors
 * do not pile up and replays land in the same place.
 */
#include "platform/render/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"

namespace platform {

namespace {

// Eases in and out so turns and shifts start and settle softly.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void SpriteAnimation::Describe(TypeBuilder<SpriteAnimation>& t) {
  t.Field("frames", &SpriteAnimation::frames);
  t.Field("framesPerSecond", &SpriteAnimation::framesPerSecond);
  t.Field("loop", &SpriteAnimation::loop);
  t.OptionalField("target", &SpriteAnimation::target);
  t.Field("rotateBy", &SpriteAnimation::rotateBy);
  t.Field("offsetBy", &SpriteAnimation::offsetBy);
  t.Field("scalePulse", &SpriteAnimation::scalePulse);
  t.Field("motionDuration", &SpriteAnimation::motionDuration);
  t.Private("elapsed", &SpriteAnimation::elapsed_);
}

void SpriteAnimation::Validate(Validator& validator) const {
  // Written as a negated comparison so that NaN is refused along with zero and negative rates.
  if (!frames.empty() && !(framesPerSecond > 0)) {
    validator.Fault(*this, "framesPerSecond", "must be greater than 0");
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    if (!frames[i]) validator.Fault(*this, "frames", "entry " + std::to_string(i) + " names no sprite");
  }
  // Follows the same fallback as Renderer(): a named target first, then this object's own
  // renderer.
  if (!frames.empty() && !target && !gameObject().GetComponent<SpriteRenderer>()) {
    validator.Fault(*this, "target", "no sprite renderer to show the frames on");
  }
  if (motionDuration < 0) validator.Fault(*this, "motionDuration", "cannot be negative");
}

void SpriteAnimation::OnEnable() {
  // The first play fixes the rest pose: a crate may have fallen since it woke, and a
  // second play must not turn a lever further than the first.
  if (!poseCaptured_) {
    const Transform& tf = transform();
    basePosition_ = tf.localPosition();
    baseRotation_ = tf.localRotation();
    baseScale_ = tf.localScale();
    poseCaptured_ = true;
  }
  elapsed_ = 0;
  Apply();
}

void SpriteAnimation::Update() {
  elapsed_ += time().deltaTime;
  Apply();
}

SpriteRenderer* SpriteAnimation::Renderer() const {
  if (SpriteRenderer* named = target.Get()) return named;
  return gameObject().GetComponent<SpriteRenderer>();
}

// At 12 frames per second, 0.5 s is step 6: a looping clip of 4 frames shows frame 2, one that
// does not loop holds frame 3.
int SpriteAnimation::FrameAt(float seconds) const {
  const int count = static_cast<int>(frames.size());
  if (count == 0 || !(framesPerSecond > 0)) return 0;
  // A hair of tolerance so frame boundaries reached by summing frame times count.
  const double step = std::floor(static_cast<double>(std::max(0.0f, seconds)) * framesPerSecond + 1e-4);
  // Converting an infinite value to an integer is undefined, so it is settled before the cast.
  if (!std::isfinite(step)) return loop ? 0 : count - 1;
  const auto index = static_cast<int64_t>(step);
  if (loop) return static_cast<int>(index % count);
  return static_cast<int>(std::min<int64_t>(index, count - 1));
}

bool SpriteAnimation::finished() const {
  if (loop) return false;
  // The last frame must have had its full time: 6 frames at 12 per second are done at 0.5 s, not
  // when frame 5 appears.
  const bool framesDone = frames.empty() || (framesPerSecond > 0 &&
                                             elapsed_ * framesPerSecond + 1e-4f >= static_cast<float>(frames.size()));
  return framesDone && (!HasMotion() || elapsed_ >= motionDuration);
}

void SpriteAnimation::Apply() {
  if (!frames.empty()) {
    if (SpriteRenderer* renderer = Renderer()) {
      const Sprite* frame = frames[static_cast<size_t>(FrameAt(elapsed_))];
      if (frame) renderer->SetSprite(frame);
    }
  }
  if (!HasMotion()) return;
  float phase = elapsed_ / motionDuration;
  // A loop keeps only the fraction, so 2.5 s of a 2 s motion gives 0.25; otherwise the phase stops
  // at 1, which holds the final pose.
  phase = loop ? phase - std::floor(phase) : std::min(phase, 1.0f);
  Transform& tf = transform();
  // Each part of the transform is written only if its motion is set, so a clip that just turns the
  // object leaves its position to others.
  if (rotateBy != 0) tf.SetLocalRotation(baseRotation_ + rotateBy * Smooth(phase));
  if (offsetBy != Vec2{}) tf.SetLocalPosition(basePosition_ + Vec3(offsetBy) * Smooth(phase));
  if (scalePulse != 0) {
    // The sine is 0 at phase 0, 1 at 0.5 and practically 0 again at 1.
    const float grow = 1 + scalePulse * std::sin(phase * 3.14159265f);
    tf.SetLocalScale({baseScale_.x * grow, baseScale_.y * grow, baseScale_.z});
  }
}

}  // namespace platform
