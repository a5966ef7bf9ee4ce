/*
 * Checks the speed conversions against a table of exact and clamped values, and that conversions
 * never give a speed below 1. Also checks how a factor of the base reading speed becomes a speed,
 * and that unknown units fall back to words per minute.
 */
#include "display/SpeedUnits.h"

#include "display/OptionsRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace qor {
namespace {

TEST(SpeedUnits, ConversionTable)
{
    struct Case {
        int value, from, to;
        long long exact;  // truncating toward zero
        int clamped;      // what fields and records get
    };
    // WPM to CPS divides by 12, so 250 WPM is 20 CPS. CPM to CPS divides by 60, so 1250 CPM is
    // also 20 CPS.
    const Case cases[] = {
        {250, kUnitWPM, kUnitCPS, 20, 20},
        {250, kUnitWPM, kUnitCPM, 1250, 1250},
        {20, kUnitCPS, kUnitWPM, 240, 240},
        {1250, kUnitCPM, kUnitWPM, 250, 250},
        {1250, kUnitCPM, kUnitCPS, 20, 20},
        {20, kUnitCPS, kUnitCPM, 1200, 1200},
        {11, kUnitWPM, kUnitCPS, 0, 1},          // would be a speed of 0
        {4, kUnitCPM, kUnitWPM, 0, 1},
        {59, kUnitCPM, kUnitCPS, 0, 1},
        {999999, kUnitCPS, kUnitCPM, 59999940, 999999},
        {999999, kUnitCPS, kUnitWPM, 11999988, 999999},
        {999999, kUnitWPM, kUnitCPM, 4999995, 999999},
        {100, kUnitWPM, kUnitWPM, 100, 100},
        {-24, kUnitWPM, kUnitCPS, -2, 1},        // truncation toward zero
        {0, kUnitCPS, kUnitCPS, 0, 1},
        {300, 7, kUnitCPS, 300, 300},            // unknown unit: unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exactSpeedConversion(c.value, c.from, c.to), c.exact)
            << c.value << " " << c.from << "->" << c.to;
        EXPECT_EQ(speedConversion(c.value, c.from, c.to), c.clamped)
            << c.value << " " << c.from << "->" << c.to;
    }
    // Large values never overflow.
    EXPECT_EQ(exactSpeedConversion(2147483647, kUnitCPS, kUnitCPM), 128849018820LL);
    // The exact value 2147483647 x 60 needs 64 bits. The clamped value is the top of the speed
    // range.
    EXPECT_EQ(speedConversion(2147483647, kUnitCPS, kUnitCPM), 999999);
}

TEST(SpeedUnits, RoundTripsAreNotExactButNeverZero)
{
    // 250 WPM truncates to 20 CPS, and 20 CPS is 240 WPM, not 250.
    EXPECT_EQ(speedConversion(speedConversion(250, kUnitWPM, kUnitCPS), kUnitCPS, kUnitWPM), 240);
    // Every pair of units is tried for each small speed, including those whose exact result
    // truncates to 0.
    for (int v = 1; v <= 200; ++v)
        for (int from = 0; from < kUnitCount; ++from)
            for (int to = 0; to < kUnitCount; ++to)
                EXPECT_GE(speedConversion(v, from, to), 1);
}

TEST(SpeedUnits, SpeedsFromAFactorOfTheBaseReadingSpeed)
{
    struct Case {
        int brs;
        double factor;
        int speed;
    };
    // For 300 x 0.9f the product is just under 270, and the guard in speedFromFactor lifts it to
    // 270. 301 x 1.5 is 451.5 and drops to 451.
    const Case cases[] = {
        {301, 1.5, 451},                            // the integer part, never rounded up
        {333, 0.5, 166},
        {300, static_cast<double>(0.9f), 270},      // 269.99999 from a single-precision field
        {300, 0.9, 270},
        {300, 1.2, 360},
        {250, 1.0, 250},
        {3, 0.1, 0},
        {0, 1.5, 0},
        {300, -1.0, 0},
        {300, 1e12, 999999},
        {300, std::numeric_limits<double>::quiet_NaN(), 0},
        {300, std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speedFromFactor(c.brs, c.factor), c.speed) << c.brs << " x " << c.factor;
}

TEST(SpeedUnits, UnitsOutsideTheTableCountAsWordsPerMinute)
{
    for (int unit : {kUnitWPM, kUnitCPS, kUnitCPM})
        EXPECT_EQ(validSpeedUnit(unit), unit);
    for (int unit : {-1, 3, 99})
        EXPECT_EQ(validSpeedUnit(unit), kUnitWPM) << unit;
}

}  // namespace
}  // namespace qor
