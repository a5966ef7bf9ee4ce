#pragma once
// What the reading view's source files share: the display modes by
// number, the item limit and the point arithmetic. Included by the
// MainView*.cpp files only.

#include <cmath>
#include <cstdint>

namespace qor::mainview {

constexpr int kModeCenter = 0;
constexpr int kModeUpperLeft = 1;
constexpr int kModeEyeTrainer = 2;
constexpr int kModeFormatted = 4;
// "As many as come": lines of a page, items of a line.
constexpr int kManyItems = 3200;

inline float whole(float v)
{
    return std::trunc(v);
}

inline int32_t wholeInt(float v)
{
    if (!std::isfinite(v))
        return 0;
    if (v > 2.0e9f)
        return 2000000000;
    if (v < -2.0e9f)
        return -2000000000;
    return static_cast<int32_t>(v);
}

}  // namespace qor::mainview
