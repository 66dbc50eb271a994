#include <gtest/gtest.h>

#include "platform/render/NineSlice.h"

namespace platform {
namespace {

Sprite Panel() {
    Sprite s;
    s.rect = {10, 20, 30, 40};
    s.border = {4, 6, 8, 10};  // left, bottom, right, top
    return s;
}

TEST(NineSlice, CornersKeepTheirSizeAndTheCentreStretches) {
    std::vector<NineSlicePatch> patches = SliceNine(Panel(), {100, 200, 300, 400});
    ASSERT_EQ(patches.size(), 9u);
    // Top-left corner.
    EXPECT_EQ(patches[0].source, (RectI{10, 20, 4, 10}));
    EXPECT_EQ(patches[0].destination, (RectF{100, 200, 4, 10}));
    // Centre.
    EXPECT_EQ(patches[4].source, (RectI{14, 30, 18, 24}));
    EXPECT_EQ(patches[4].destination, (RectF{104, 210, 288, 384}));
    // Bottom-right corner.
    EXPECT_EQ(patches[8].source, (RectI{32, 54, 8, 6}));
    EXPECT_EQ(patches[8].destination, (RectF{392, 594, 8, 6}));
}

TEST(NineSlice, ScalesBordersAndShrinksThemToFit) {
    std::vector<NineSlicePatch> scaled = SliceNine(Panel(), {0, 0, 300, 400}, 2.0f);
    EXPECT_EQ(scaled[0].destination, (RectF{0, 0, 8, 20}));

    // 12 px of left and right border into 6 px: both halve, no centre column remains.
    std::vector<NineSlicePatch> tight = SliceNine(Panel(), {0, 0, 6, 100});
    ASSERT_EQ(tight.size(), 6u);
    EXPECT_FLOAT_EQ(tight[0].destination.w, 2.0f);
    EXPECT_FLOAT_EQ(tight[1].destination.x, 2.0f);
    EXPECT_FLOAT_EQ(tight[1].destination.w, 4.0f);

    EXPECT_TRUE(SliceNine(Panel(), {0, 0, -5, 10}).empty());
}

TEST(NineSlice, PlainSpriteIsOnePatch) {
    Sprite s;
    s.rect = {1, 2, 3, 4};
    std::vector<NineSlicePatch> patches = SliceNine(s, {5, 6, 70, 80});
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].source, s.rect);
    EXPECT_EQ(patches[0].destination, (RectF{5, 6, 70, 80}));
}

}  // namespace
}  // namespace platform
