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

}  // namespace
}  // namespace engine
