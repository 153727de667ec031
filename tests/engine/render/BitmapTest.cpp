#include <gtest/gtest.h>

#include "engine/render/raster/Bitmap.h"

namespace engine {
namespace {

// The painter leaves these triangles out, so a corner that is mixed up or too generous cuts into the art.
TEST(BitmapTest, ClearCornersStopShortOfTheInk) {
    Bitmap bitmap{100, 50, std::vector<Bitmap::Pixel>(100 * 50)};
    bitmap.At(0, 0).a = bitmap.At(40, 49).a = bitmap.At(99, 25).a = 1;

    const auto [bottomLeft, bottomRight, topLeft, topRight] = bitmap.ClearCorners();
    EXPECT_LE(topLeft, 0);
    EXPECT_NEAR(bottomLeft, 0.37, 0.01);
    EXPECT_NEAR(bottomRight, 0.45, 0.01);
    EXPECT_NEAR(topRight, 0.47, 0.01);
}

// Stretching blends a faint pixel's colour in as much as its neighbour's, so it must not be the rasteriser's rounding.
TEST(BitmapTest, FaintAndClearPixelsTakeTheColourOfTheInkBesideThem) {
    Bitmap bitmap{4, 2, std::vector<Bitmap::Pixel>(8)};
    bitmap.At(0, 0) = {200, 100, 50, 255};
    bitmap.At(1, 0) = {0, 255, 0, 3};
    bitmap.At(0, 1) = {9, 9, 9, 120};
    bitmap.BleedColors();
    EXPECT_EQ(bitmap.At(1, 0).r, 200);
    EXPECT_EQ(bitmap.At(1, 0).a, 3);
    EXPECT_EQ(bitmap.At(2, 0).r, 200) << "from the faint one, which has it now";
    EXPECT_EQ(bitmap.At(0, 1).r, 9) << "not faint";
}

}  // namespace
}  // namespace engine
