/*
 * Holds the stateless arithmetic behind the strips: speed bar indices and hits, segment speeds,
 * slider positions and percentages, and read-out texts. Subtractions of two ints are done in
 * int64_t or double so that spans such as INT_MIN..INT_MAX do not overflow. Conversions back to
 * int go through truncToInt, which truncates and saturates. Several mappings compute in
 * single-precision float, so a position does not always map back to the exact value it came from.
 */
#include "controls/StripPresenters.h"

#include "shell/Notifications.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qor::strips {

namespace {

// Keeps an index within 0 to 19.
int clampIndex(int64_t index) { return static_cast<int>(std::clamp<int64_t>(index, 0, kSegments - 1)); }

// Truncates toward zero into an int, saturating.
int truncToInt(double v)
{
    // NaN is the only value unequal to itself, and it maps to 0.
    if (!(v == v))
        return 0;
    v = std::trunc(v);
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

int barUnit(int lowSpeed, int highSpeed)
{
    const int64_t span = static_cast<int64_t>(highSpeed) - lowSpeed;
    // Nineteen steps separate twenty segments, so 100..2000 gives 1900 / 19 = 100.
    return span > 0 ? static_cast<int>(span / (kSegments - 1)) : 0;
}

int speedBarIndex(int speed, int lowSpeed, int highSpeed)
{
    const int64_t offset = static_cast<int64_t>(speed) - lowSpeed;
    const int unit = barUnit(lowSpeed, highSpeed);
    // For example, 250 in 100..2000 gives 150 / 100 = 1, lighting two segments.
    if (unit > 0)
        return clampIndex(offset / unit);
    const int64_t span = static_cast<int64_t>(highSpeed) - lowSpeed;
    if (span > 0)
        return clampIndex(offset * (kSegments - 1) / span);
    // 150 in 100..100 gives 19. 150 in 200..100 gives 0, because the speed is not above the low
    // limit.
    return speed >= highSpeed && speed > lowSpeed ? kSegments - 1 : 0;
}

int speechBarIndex(int speechSpeed) { return clampIndex(static_cast<int64_t>(speechSpeed) - 1); }

// Segments 1 to index + 1 are lit. Segment 0 and anything above are not.
bool segmentLit(int segment, int index) { return segment >= 1 && segment <= index + 1; }

std::string segmentImage(int segment, int index)
{
    char name[32];
    // The segment is clamped so that the name always carries 01 to 20.
    std::snprintf(name, sizeof name, "bar%02d%c.png", std::clamp(segment, 1, kSegments),
                  segmentLit(segment, index) ? 'c' : 'b');
    return name;
}

int speedBarHit(double x, double y)
{
    // The point is taken relative to the bar and truncated. Offsets 1 to 159 are accepted, so 16.5
    // (offset 0) and 176 (offset 160) miss.
    const int xp = truncToInt(x - kBarLeft);
    if (xp < 1 || xp > kSegments * static_cast<int>(kSegmentWidth) - 1)
        return -1;
    const int g = xp / static_cast<int>(kSegmentWidth);
    const int yp = truncToInt(y - kBarBottom);
    // Segment g is 14 + 3g points tall. At g = 5 it takes offsets below 29.
    if (yp >= static_cast<int>(kSegmentBaseHeight) + static_cast<int>(kSegmentRise) * g)
        return -1;
    return g;
}

int speedForSegment(int g, int lowSpeed, int highSpeed)
{
    // For 100..1000 and g = 10 this gives 100 + 47.368 × 10 = 573.68, which truncates to 573.
    const float perSegment = static_cast<float>((static_cast<double>(highSpeed) - lowSpeed) / 19.0);
    const float speed = static_cast<float>(lowSpeed) + perSegment * static_cast<float>(g);
    int result = truncToInt(speed);
    // Skipped for an inverted span, because std::clamp needs low ≤ high.
    if (lowSpeed <= highSpeed)
        result = std::clamp(result, lowSpeed, highSpeed);
    return result;
}

double clampX(double x, double low, double high) { return std::clamp(x, low, high); }

int percentForX(double x)
{
    // Points left of the slider count as 0. For example, 222.5 gives 157.5 × 100 / 315 = 50.
    const double p = std::max(0.0, x - kSliderLeft);
    if (p > kSliderSpan)
        return 100;
    return truncToInt(p * 100.0 / kSliderSpan);
}

double knobXForPercent(int percent)
{
    const float p = static_cast<float>(std::clamp(percent, 0, 100));
    // The float result can land just below the exact x, so percentForX may return one less.
    return static_cast<double>(p * static_cast<float>(kSliderSpan) / 100.0f + static_cast<float>(kSliderLeft));
}

int speedForKnobX(double x, int lowSpeed, int highSpeed)
{
    // x is first clamped onto the track. For example, 82.5 gives 55.5 / 111 = 0.5.
    const float f = static_cast<float>(std::clamp(x - kSpeedLeft, 0.0, kSpeedSpan) / kSpeedSpan);
    const float span = static_cast<float>(static_cast<double>(highSpeed) - lowSpeed);
    return truncToInt(static_cast<float>(lowSpeed) + span * f);
}

int speedForButton(double x, int d, int speed, int lowSpeed, int highSpeed)
{
    const int moved = speedForKnobX(clampX(x + d, kSpeedLeft, kSpeedRight), lowSpeed, highSpeed);
    // When one point does not raise the truncated speed, the speed still moves by one unit, but
    // only from within the limits.
    if (d > 0 && speed >= lowSpeed && speed < highSpeed && moved <= speed)
        return speed + 1;
    if (d < 0 && speed > lowSpeed && speed <= highSpeed && moved >= speed)
        return speed - 1;
    // For a speed outside the span this is the moved position's speed. For example, 50 with the
    // knob at 27 gives 117.
    return moved;
}

double knobXForSpeed(int speed, int lowSpeed, int highSpeed)
{
    // Also prevents a zero or negative divisor.
    if (highSpeed <= lowSpeed)
        return kSpeedLeft;
    // On 100..2000 one point is 1900 / 111 ≈ 17.12 units.
    const float perPoint = static_cast<float>(static_cast<double>(highSpeed) - lowSpeed) / static_cast<float>(kSpeedSpan);
    const float x = static_cast<float>(static_cast<double>(speed) - lowSpeed) / perPoint + static_cast<float>(kSpeedLeft);
    return clampX(static_cast<double>(x), kSpeedLeft, kSpeedRight);
}

std::string formatSeconds(int seconds)
{
    // 6000 seconds is 100 minutes, too many for two digits.
    if (seconds >= 6000)
        return "99:+";
    const int s = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

std::string formatWordsPerMinute(int wpm) { return wpm < 0 ? "?" : std::to_string(wpm); }

std::string formatTraditional(int wpm)
{
    if (wpm < 0)
        return "?";
    const float x = static_cast<float>(wpm) / 250.0f;
    char text[64];
    // The padding that either width adds is stripped by the erase below. 249 gives 0.996, which
    // prints as "1.0 x".
    std::snprintf(text, sizeof text, x < 1.0f ? "%3.1f x" : "%6.1f x", static_cast<double>(x));
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

int averageWordsPerMinute(int64_t totalWords, int64_t totalMillis)
{
    if (totalMillis <= 0 || totalWords <= 0)
        return 0;
    // words * 60000 / millis without forming a product that could overflow.
    const int64_t whole = totalWords / totalMillis;
    const int64_t rest = totalWords % totalMillis;
    constexpr int64_t kLimit = std::numeric_limits<int>::max();
    // Saturates before whole × 60000 could pass INT_MAX.
    if (whole >= kLimit / 60000)
        return static_cast<int>(kLimit);
    int64_t result = whole * 60000;
    // rest is below millis but can still be too large to multiply. Then long double is used.
    // INT64_MAX over INT64_MAX gives whole = 1 and rest = 0, hence 60000.
    if (rest <= std::numeric_limits<int64_t>::max() / 60000)
        result += rest * 60000 / totalMillis;
    else
        result += static_cast<int64_t>(static_cast<long double>(rest) * 60000 / totalMillis);
    return static_cast<int>(std::min(result, kLimit));
}

int shownSpeedUnit(int postedUnit, bool speaking)
{
    // Only 0 to kBusUnitSpeech count as units. Any other value is returned unchanged, even while
    // speaking.
    const bool isUnit = postedUnit >= 0 && postedUnit <= kBusUnitSpeech;
    return speaking && isUnit ? kBusUnitSpeech : postedUnit;
}

std::string unitImage(int unit)
{
    // Any value other than 0 to 3 has no image and gives "".
    switch (unit) {
    case 0: return "targetwpm.png";
    case 1: return "targetcps.png";
    case 2: return "targetcpm.png";
    case 3: return "speech_speed.png";
    default: return "";
    }
}

}  // namespace qor::strips
