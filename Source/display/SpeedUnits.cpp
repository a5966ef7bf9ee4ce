#include "display/SpeedUnits.h"

#include "display/OptionsRecord.h"

#include <algorithm>
#include <cmath>

namespace qor {

long long exactSpeedConversion(long long v, int from, int to)
{
    if (from == to)
        return v;
    switch (from) {
    case kUnitWPM:
        if (to == kUnitCPS)
            return v / 12;
        if (to == kUnitCPM)
            return v * 5;
        break;
    case kUnitCPS:
        if (to == kUnitWPM)
            return v * 12;
        if (to == kUnitCPM)
            return v * 60;
        break;
    case kUnitCPM:
        if (to == kUnitWPM)
            return v / 5;
        if (to == kUnitCPS)
            return v / 60;
        break;
    default: break;
    }
    return v;
}

int clampSpeed(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, kMinSpeed, kMaxSpeed));
}

int speedConversion(int value, int from, int to)
{
    return clampSpeed(exactSpeedConversion(value, from, to));
}

int validSpeedUnit(int unit)
{
    return unit >= kUnitWPM && unit <= kUnitCPM ? unit : kUnitWPM;
}

int speedFromFactor(int brs, double factor)
{
    if (!std::isfinite(factor))
        return 0;
    // A factor in binary can make the product fall short of the whole
    // number it stands for: by a hair in double arithmetic, and by up to
    // half a unit of the 24th bit for a factor that came through a
    // single-precision field (300 x 0.9 is then 269.9999928). The guard
    // covers both; the fraction of a factor with a few decimals is far
    // larger and is dropped.
    const double exact = static_cast<double>(brs) * factor;
    const double guard = std::fabs(exact) * 0x1p-23 + 1e-6;
    const double whole = std::floor(exact + guard);
    return static_cast<int>(std::clamp(whole, 0.0, static_cast<double>(kMaxSpeed)));
}

}  // namespace qor
