#pragma once

#include <string>

#include "platform/render/Image.h"

namespace platform {

// How far two pictures are apart, for screenshot tests. Colours are compared
// premultiplied, so two invisible pixels match whatever colour they carry.
struct ImageDifference {
  bool sameSize = false;
  int maxChannelDifference = 0;
  int differingPixels = 0;
  double differingFraction = 0.0;

  // Pixels differing by more than channelTolerance are the ones counted.
  bool Within(double maxDifferingFraction) const { return sameSize && differingFraction <= maxDifferingFraction; }
  std::string Describe() const;
};

ImageDifference CompareImages(const Image& actual, const Image& expected, int channelTolerance);

}  // namespace platform
