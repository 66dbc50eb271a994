// The first frame a run draws is the start panel with its art, not a placeholder: the
// picture is mostly lit, not one colour, and already what the next frame shows (only
// the backdrop has scrolled on a little): nothing of the panel arrives late.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Image.h"
#include "platform/render/ImageCompare.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;

using FirstFrameTest = cavekey::testing::InFreshFolder;

// More than half of the picture not black, and not all one colour.
bool HasContent(const Image& image) {
  long lit = 0;
  bool varied = false;
  const platform::Rgba8 first = image.Pixel(0, 0);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const platform::Rgba8 p = image.Pixel(x, y);
      if (p.r > 16 || p.g > 16 || p.b > 16) ++lit;
      varied = varied || p.r != first.r || p.g != first.g || p.b != first.b;
    }
  }
  return varied && lit * 2 > static_cast<long>(image.Width()) * image.Height();
}

TEST_F(FirstFrameTest, FirstHeadlessFrameIsTheStartPanel) {
  const fs::path shots = folder / "shots";
  const auto run = cavekey::testing::RunHeadless(
      folder, {.frames = 2,
               .stateOut = false,
               .extra = {"--no-sound", "--screenshot-dir", shots.string(), "--screenshot-every", "1"}});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  std::string error;
  const auto first = Image::LoadPng(shots / "frame-000001.png", &error);
  ASSERT_TRUE(first) << error;
  const auto next = Image::LoadPng(shots / "frame-000002.png", &error);
  ASSERT_TRUE(next) << error;
  EXPECT_TRUE(HasContent(*first));
  const platform::ImageDifference difference = platform::CompareImages(*first, *next, 24);
  EXPECT_TRUE(difference.Within(0.05)) << difference.Describe();
}

}  // namespace
