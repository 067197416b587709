/*
 * Pins down the arithmetic, random rolls and curves at their edges, where rounding or range ends
 * matter.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Arithmetic, ConvertsAndRoundsTheSameForEveryInput) {
    EXPECT_EQ(ToInt(-12.9f), -12);
    // A plain cast of NaN or an out-of-range float is undefined in C++; here NaN gives 0 and the
    // rest stops at the nearest limit.
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(INFINITY), INT32_MAX);
    EXPECT_EQ(ToInt(-3e9f), INT32_MIN);
    EXPECT_EQ(ToInt<uint32_t>(3e9f), 3'000'000'000u);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(Lerp(1, 3, 1.6f), 3);
    EXPECT_EQ(Lerp(-3, 0.7f, 1), 0.7f) << "-3 + 3.7 is a hair above 0.7";
    // As a float, 360 - 1e-8 is 360 itself, which must wrap to 0.
    EXPECT_EQ(Wrap(-1e-8f, 360), 0);
    // The short way from 350 to 10 is 20 degrees.
    EXPECT_EQ(LerpAngle(350, 10, 0.25f), 355);
}

TEST(RandomStream, IntegerRollsCoverTheRangeButItsUpperEnd) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(stream.Range(5, 5), 5);
}

TEST(RandomStream, FloatRollsReachTheirUpperEndButNeverPassIt) {
    RandomStream stream(7);
    int rolls = 0;
    // Ends only once the upper end itself is rolled.
    for (float roll = 0; roll != 0.7f; roll = stream.Range(-3.f, 0.7f)) {
        ASSERT_LE(roll, 0.7f);
        ASSERT_LT(++rolls, 200'000'000);
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1f, 1}, {1, 1}, {2, 0}});
    EXPECT_EQ(curve(-5), 0);
    EXPECT_EQ(curve(0.1f), 1);
    // Between two equal keys the curve stays level, despite the slopes on both sides.
    EXPECT_EQ(curve(0.4f), 1);
    EXPECT_EQ(curve(9), 0);
    EXPECT_FLOAT_EQ(Curve({{0, 2}, {4, 10}})(1), 4);
}

}  // namespace
}  // namespace engine
