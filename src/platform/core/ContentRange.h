#pragma once

#include <cmath>

namespace platform {

// Every number content gives to physics or drawing (positions, sizes, scales, field
// values) lies within ±MAX_CONTENT_MAGNITUDE: far beyond any level, which spans a few
// hundred units, and far below where float arithmetic stops resolving a unit. Checked
// at load, so `--check` reports a stray value and none ever reaches the physics engine.
constexpr double MAX_CONTENT_MAGNITUDE = 1e5;

inline bool InContentRange(double value) { return std::isfinite(value) && std::fabs(value) <= MAX_CONTENT_MAGNITUDE; }

// Degrees folded into (-360, 360): any finite turn is a valid one.
inline double WrapDegrees(double degrees) { return std::fmod(degrees, 360.0); }

}  // namespace platform
