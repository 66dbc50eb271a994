#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "RenderTestSupport.h"
#include "platform/render/ImageCompare.h"

namespace platform {
namespace {

// Pixel (3, 2) becomes 30, 20, 255 with alpha 60, and column 0 is fully transparent. Alpha is the
// first to overflow a byte, so keep the width to 13 or less and the height to 26 or less.
Image Checker(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.SetPixel(x, y,
                     Rgba8{static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10),
                           static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0), static_cast<std::uint8_t>(x * 20)});
  return image;
}

TEST(Image, SavesAndLoadsPngExactly) {
  test::TempDir dir;
  Image original = Checker(7, 5);
  std::string error;
  // Nothing here makes the "sub" folder first, so saving has to create it.
  ASSERT_TRUE(original.SavePng(dir / "sub/checker.png", &error)) << error;
  auto loaded = Image::LoadPng(dir / "sub/checker.png", &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->Size(), original.Size());
  EXPECT_EQ(CompareImages(*loaded, original, 0).differingPixels, 0);
  // Straight alpha survives: a half-transparent pixel keeps its colour.
  EXPECT_EQ(loaded->Pixel(3, 2), original.Pixel(3, 2));
}

TEST(Image, RefusesWhatIsNotAPng) {
  test::TempDir dir;
  dir.Write("fake.png", "not a png at all");
  std::string error;
  EXPECT_FALSE(Image::LoadPng(dir / "fake.png", &error));
  EXPECT_NE(error.find("fake.png"), std::string::npos);
  EXPECT_FALSE(Image::LoadPng(dir / "missing.png", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  EXPECT_FALSE(Image::DecodePng(nullptr, 0, &error));
  EXPECT_FALSE(Image().SavePng(dir / "empty.png", &error));
}

// A file cut short, and one whose first pixel chunk is empty (stb_image then copies from
// a buffer it has not made), are refused by their chunk layout before decoding.
TEST(Image, RefusesAPictureWhoseChunksDoNotHold) {
  test::TempDir dir;
  ASSERT_TRUE(Checker(32, 32).SavePng(dir / "whole.png"));
  std::ifstream in(dir / "whole.png", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), {});
  auto decode = [](const std::string& bytes, std::string* error) {
    return Image::DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error);
  };
  std::string error;
  EXPECT_TRUE(decode(whole, &error)) << error;
  EXPECT_FALSE(decode(whole.substr(0, whole.size() - 20), &error));
  EXPECT_NE(error.find("cut short"), std::string::npos) << error;
  // Signature and header (33 bytes), then an empty pixel chunk ahead of the real ones.
  const std::string empty = std::string("\0\0\0\0IDAT", 8) + std::string(4, '\0');
  EXPECT_FALSE(decode(whole.substr(0, 33) + empty + whole.substr(33), &error));
  EXPECT_EQ(error, "the first pixel chunk is empty");
}

TEST(Image, CropAndBlitClipToBothImages) {
  Image source = Checker(6, 6);
  // The rectangle is x, y, width, height. From 4 only two of the ten columns and rows lie inside
  // the 6 x 6 source.
  Image crop = source.Crop({4, 4, 10, 10});
  ASSERT_EQ(crop.Size(), (SizeI{2, 2}));
  EXPECT_EQ(crop.Pixel(0, 0), source.Pixel(4, 4));
  EXPECT_TRUE(source.Crop({10, 10, 3, 3}).Empty());

  Image target(4, 4, Rgba8{1, 2, 3, 4});
  // Starts left of the source and runs off the target: only the overlap is copied.
  target.Blit(source, {-1, 0, 6, 6}, 1, 1);
  // Source column -1 would land on target column 1, which therefore stays as it was. Source (0, 0)
  // lands on (2, 1) and source (1, 2) on (3, 3).
  EXPECT_EQ(target.Pixel(0, 0), (Rgba8{1, 2, 3, 4}));
  EXPECT_EQ(target.Pixel(1, 1), (Rgba8{1, 2, 3, 4}));
  EXPECT_EQ(target.Pixel(2, 1), source.Pixel(0, 0));
  EXPECT_EQ(target.Pixel(3, 3), source.Pixel(1, 2));
  // Reading outside an image gives the default pixel.
  EXPECT_EQ(target.Pixel(-1, 9), Rgba8{});
}

TEST(Image, CompareCountsPixelsBeyondTolerance) {
  Image a(10, 10, Rgba8{100, 100, 100, 255});
  Image b = a;
  b.SetPixel(0, 0, Rgba8{104, 100, 100, 255});
  b.SetPixel(1, 0, Rgba8{130, 100, 100, 255});
  // The two changed pixels are off by 4 and 30. Only the second exceeds 5, so one pixel in a
  // hundred differs.
  ImageDifference d = CompareImages(a, b, 5);
  EXPECT_EQ(d.maxChannelDifference, 30);
  EXPECT_EQ(d.differingPixels, 1);
  EXPECT_DOUBLE_EQ(d.differingFraction, 0.01);
  EXPECT_TRUE(d.Within(0.01));
  EXPECT_FALSE(d.Within(0.005));
  // Images of different sizes never match, even with the widest tolerance and fraction.
  EXPECT_FALSE(CompareImages(a, Image(10, 9), 255).Within(1.0));

  // Invisible pixels match whatever colour they carry.
  Image clearRed(2, 2, Rgba8{255, 0, 0, 0});
  Image clearBlue(2, 2, Rgba8{0, 0, 255, 0});
  EXPECT_EQ(CompareImages(clearRed, clearBlue, 0).differingPixels, 0);
}

TEST(Image, BleedingColoursOnlyTransparentPixels) {
  Image image(5, 1, Rgba8{0, 0, 0, 0});
  image.SetPixel(0, 0, Rgba8{200, 100, 50, 255});
  // Each pass carries colour one pixel further and leaves alpha at 0.
  image.BleedTransparentEdges(2);
  EXPECT_EQ(image.Pixel(0, 0), (Rgba8{200, 100, 50, 255}));
  EXPECT_EQ(image.Pixel(1, 0), (Rgba8{200, 100, 50, 0}));
  EXPECT_EQ(image.Pixel(2, 0), (Rgba8{200, 100, 50, 0}));
  // Two passes reach two pixels, no further.
  EXPECT_EQ(image.Pixel(3, 0), (Rgba8{0, 0, 0, 0}));
}

}  // namespace
}  // namespace platform
