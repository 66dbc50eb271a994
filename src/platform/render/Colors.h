#pragma once

#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

constexpr Color ColorFromRgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255) {
  return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

// Multiplies opacity in, as a renderer's opacity does over its colour.
constexpr Color Faded(Color colour, float opacity) { return {colour.r, colour.g, colour.b, colour.a * opacity}; }

inline std::uint8_t ColorChannelToByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also catches NaN
  if (channel >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

namespace colors {
inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace colors

}  // namespace platform
