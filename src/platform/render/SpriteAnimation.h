#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteFieldTraits.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

// Plays one clip while enabled, from its start each time it is enabled: frame sprites
// at a fixed rate into a sprite renderer (its own object's unless one is named), and
// optionally a short motion of the object (a turn, a shift, a scale pop) over
// motionDuration. A clip that does not loop stays on its last frame and final pose.
class SpriteAnimation : public Behaviour {
 public:
  std::vector<const Sprite*> frames;
  float framesPerSecond = 12;
  bool loop = false;
  Ref<SpriteRenderer> target;
  // Motion, relative to the pose the object had when the clip first played.
  float rotateBy = 0;
  Vec2 offsetBy;
  // Extra scale at the motion's midpoint (0.2 = 20% larger), back to normal at its end.
  float scalePulse = 0;
  float motionDuration = 0;

  static void Describe(TypeBuilder<SpriteAnimation>& t);
  void Validate(Validator& validator) const override;

  void OnEnable() override;
  void Update() override;

  // The frame shown after the given seconds of play.
  int FrameAt(float seconds) const;
  float elapsed() const { return elapsed_; }
  bool finished() const;

 private:
  SpriteRenderer* Renderer() const;
  void Apply();
  bool HasMotion() const { return motionDuration > 0 && (rotateBy != 0 || offsetBy != Vec2{} || scalePulse != 0); }

  float elapsed_ = 0;
  bool poseCaptured_ = false;
  Vec3 basePosition_;
  float baseRotation_ = 0;
  Vec3 baseScale_{1, 1, 1};
};

}  // namespace platform
