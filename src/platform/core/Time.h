#pragma once

#include <cstdint>

namespace platform {

struct Time {
  static constexpr float FIXED_STEP = 0.02f;
  // A long stall (debugger, window drag) never runs more than this much game time.
  static constexpr float MAX_FRAME_TIME = 1.0f / 3.0f;

  // Scaled frame time in per-frame hooks and routines; the step length inside physics steps.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = FIXED_STEP;
  float timeScale = 1;
  // Scaled seconds since the scene was built.
  double time = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  // How far the clock is between the last physics step and the next, 0..1, for drawing.
  float physicsAlpha = 0;
};

}  // namespace platform
