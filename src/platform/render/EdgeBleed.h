#pragma once

#include <cstdint>

namespace platform {

// Gives fully transparent pixels of a straight-alpha RGBA8 picture the mean colour of
// their visible neighbours, one ring per pass, so that linear filtering does not pull
// dark fringes into sprite edges. Alpha is untouched. Plain code with no library, so
// the art baker runs it on its pages as well.
class EdgeBleed {
 public:
  static void Apply(std::uint8_t* rgba, int width, int height, int passes = 2);
};

}  // namespace platform
