/*
 * Checks that KindFromFloat returns a kind only for a whole number within its limits, and nothing
 * for fractions, huge numbers, infinities or NaN.
 */
#include <cmath>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "core/PlaceKind.h"

namespace {

// Up to 16,777,216 a float can hold every whole number. The next float is 16,777,218, which is
// whole but refused, since 16,777,217 would have been rounded to a neighbour.
TEST(PlaceKind, IsTheWholeNumberThatAFloatCarries) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
    const struct {
        float carried;
        std::optional<PlaceKind> kind;
    } cases[] = {
        {250, 250},
        {0, 0},
        {-3, -3},
        {16'777'216, 16'777'216},
        {250.5f, std::nullopt},
        {1e-3f, std::nullopt},
        {3e9f, std::nullopt},
        {-3e9f, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {std::nextafter(16'777'216.f, kInf), std::nullopt},
    };
    for (const auto& [carried, kind] : cases) EXPECT_EQ(KindFromFloat(carried), kind) << carried;
}

}  // namespace
