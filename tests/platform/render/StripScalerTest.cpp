/*
 * Checks that a picture can be scaled while its rows arrive in pieces and its result leaves in
 * strips. A helper feeds the source through the scaler and puts the strips together again, so that
 * tests can compare whole pictures. The scaler takes rows from top to bottom through Add, hands
 * finished strips to a callback, and reports through Finish whether the picture was completed.
 * Colour averaging, independence from piece size, and early stops are covered in turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/StripScaler.h"

namespace platform {
namespace {

// The reassembled output, the first row of each strip in order of arrival, and what Finish
// answered.
struct Scaled {
  Image picture;
  std::vector<int> tops;
  bool finished = false;
};

// The picture scaled to `to`, fed to the scaler `rowsIn` source rows at a time.
Scaled Scale(const Image& source, SizeI to, int rowsIn) {
  Scaled out;
  out.picture = Image(to.width, to.height);
  // The callback's top is a row of the output, not of the source. Returning true asks the scaler
  // to go on.
  StripScaler scaler(source.Size(), to, [&](int top, const Image& strip) {
    EXPECT_EQ(strip.Width(), to.width);
    EXPECT_LE(strip.Height(), StripScaler::OUT_ROWS);
    out.tops.push_back(top);
    out.picture.Blit(strip, strip.Bounds(), 0, top);
    return true;
  });
  // The last crop can ask for rows past the bottom: 70 rows taken 16 at a time end with rows 64 to
  // 79. Those extra rows must not affect the result.
  for (int top = 0; top < source.Height(); top += rowsIn) {
    EXPECT_TRUE(scaler.Add(source.Crop({0, top, source.Width(), rowsIn})));
  }
  out.finished = scaler.Finish();
  return out;
}

bool Same(const Image& a, const Image& b) {
  if (a.Size() != b.Size()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// The sizes cover uneven ratios, no scaling, and a single pixel. With alpha 180, weighting by
// alpha and dividing it out again must give back exactly the same colour.
TEST(StripScalerTest, AFlatPictureStaysFlatAtAnySize) {
  const Rgba8 colour{200, 120, 40, 180};
  const Image flat(90, 70, colour);
  for (const SizeI to : {SizeI{60, 47}, SizeI{31, 9}, SizeI{90, 70}, SizeI{1, 1}}) {
    SCOPED_TRACE(std::to_string(to.width) + "x" + std::to_string(to.height));
    const Scaled scaled = Scale(flat, to, 16);
    EXPECT_TRUE(scaled.finished);
    EXPECT_TRUE(Same(scaled.picture, Image(to.width, to.height, colour)));
  }
}

// Each output pixel averages what it covers; clear pixels lend no colour to visible
// ones, and a pixel wholly clear keeps the plain mean of its bled colours.
TEST(StripScalerTest, AveragesByCoverageAndAlpha) {
  Image source(6, 2);
  const Rgba8 red{255, 0, 0, 255};
  const Rgba8 clearBlue{0, 0, 255, 0};
  const Rgba8 clearGreen{0, 255, 0, 0};
  const Rgba8 grey{100, 100, 100, 255};
  const Rgba8 white{250, 250, 250, 255};
  const Rgba8 row[] = {red, clearBlue, clearBlue, clearGreen, grey, white};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) source.SetPixel(x, y, row[x]);
  const Scaled scaled = Scale(source, {3, 1}, 1);
  ASSERT_TRUE(scaled.finished);
  // Each output pixel covers two columns. Red with clear blue keeps pure red at alpha 255 / 2,
  // rounded up to 128. Clear blue with clear green has no visible colour to favour, so both
  // channels average to 128. Grey and white give (100 + 250) / 2 = 175.
  EXPECT_EQ(scaled.picture.Pixel(0, 0), (Rgba8{255, 0, 0, 128}));
  EXPECT_EQ(scaled.picture.Pixel(1, 0), (Rgba8{0, 128, 128, 0}));
  EXPECT_EQ(scaled.picture.Pixel(2, 0), (Rgba8{175, 175, 175, 255}));
}

// However the rows come, the result is the same, handed on top to bottom in strips.
TEST(StripScalerTest, StripsInOrOutDoNotChangeThePicture) {
  Image source(50, 150);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 50; ++x)
      source.SetPixel(x, y,
                      Rgba8{static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                            static_cast<uint8_t>((x * y) % 256)});
  // Neither side shrinks by a whole number, so output pixels share source pixels, also across the
  // joins between pieces.
  const SizeI to{33, 100};
  const Scaled whole = Scale(source, to, 150);
  ASSERT_TRUE(whole.finished);
  // Exactly two strips for 100 rows, which holds only while OUT_ROWS is at least 50 and below 100.
  EXPECT_EQ(whole.tops, (std::vector<int>{0, StripScaler::OUT_ROWS}));
  for (const int rows : {1, 7, 64}) {
    SCOPED_TRACE(rows);
    const Scaled inStrips = Scale(source, to, rows);
    EXPECT_TRUE(inStrips.finished);
    EXPECT_TRUE(Same(inStrips.picture, whole.picture));
  }
}

// A callback that returns false makes both Add and Finish fail. The second scaler has a willing
// callback but gets 150 of its 200 rows: Add accepts them, and only Finish can tell that the
// picture is incomplete.
TEST(StripScalerTest, ARefusedStripStopsIt) {
  StripScaler scaler({8, 200}, {4, 100}, [](int, const Image&) { return false; });
  EXPECT_FALSE(scaler.Add(Image(8, 200, Rgba8{1, 2, 3, 255})));
  EXPECT_FALSE(scaler.Finish());
  StripScaler shortOfRows({8, 200}, {4, 100}, [](int, const Image&) { return true; });
  EXPECT_TRUE(shortOfRows.Add(Image(8, 150)));
  EXPECT_FALSE(shortOfRows.Finish());
}

}  // namespace
}  // namespace platform
