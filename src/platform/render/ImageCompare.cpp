/*
 * Compares two images pixel by pixel with colours weighted by their alpha, so hidden colour in
 * fully transparent pixels does not count. CompareImages gathers the largest difference and the
 * number of pixels over the tolerance, and Describe turns the result into text.
 */
#include "platform/render/ImageCompare.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The 127 rounds to nearest: 201 at alpha 128 gives 101, where plain division would give 100.
int Premultiplied(std::uint8_t channel, std::uint8_t alpha) { return (channel * alpha + 127) / 255; }

int ChannelDifference(Rgba8 a, Rgba8 b) {
  int d = std::abs(a.a - b.a);
  d = std::max(d, std::abs(Premultiplied(a.r, a.a) - Premultiplied(b.r, b.a)));
  d = std::max(d, std::abs(Premultiplied(a.g, a.a) - Premultiplied(b.g, b.a)));
  d = std::max(d, std::abs(Premultiplied(a.b, a.a) - Premultiplied(b.b, b.a)));
  return d;
}

}  // namespace

std::string ImageDifference::Describe() const {
  if (!sameSize) return "images differ in size";
  return std::to_string(differingPixels) + " pixels differ (" + std::to_string(differingFraction * 100.0) +
         "%), largest channel difference " + std::to_string(maxChannelDifference);
}

ImageDifference CompareImages(const Image& actual, const Image& expected, int channelTolerance) {
  ImageDifference result;
  result.sameSize = actual.Size() == expected.Size();
  // Images of unlike size are not compared further, so the counts keep their defaults.
  if (!result.sameSize) return result;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      int d = ChannelDifference(actual.Pixel(x, y), expected.Pixel(x, y));
      // Includes differences within the tolerance, so it can be above zero with no differing
      // pixels.
      result.maxChannelDifference = std::max(result.maxChannelDifference, d);
      if (d > channelTolerance) ++result.differingPixels;
    }
  }
  long total = static_cast<long>(actual.Width()) * actual.Height();
  result.differingFraction = total > 0 ? static_cast<double>(result.differingPixels) / total : 0.0;
  return result;
}

}  // namespace platform
