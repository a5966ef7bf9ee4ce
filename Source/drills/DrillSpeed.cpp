#include "drills/DrillSpeed.h"

#include "display/SpeedUnits.h"
#include "shell/Messages.h"

#include <cmath>

namespace qor {

namespace {

constexpr int kWPM = 0;
constexpr int kCPS = 1;
constexpr int kCPM = 2;

const char* const kExplicit = " (explicit speed)";
const char* const kRelative = " (speed relative to your personal Base Reading Speed)";

int validUnit(int unit)
{
    return unit == kCPS || unit == kCPM ? unit : kWPM;
}

// A figure in its own unit, with the words-per-minute figure beside it when
// the unit counts characters: "250 WPM", "1250 CPM (250 WPM)".
std::string figure(int speed, int unit)
{
    switch (validUnit(unit)) {
    case kCPM:
        return formatMessage("%d CPM (%d WPM)", {speed, speedConversion(speed, kCPM, kWPM)});
    case kCPS:
        return formatMessage("%d CPS (%d WPM)", {speed, speedConversion(speed, kCPS, kWPM)});
    default:
        return formatMessage("%d WPM", {speed});
    }
}

// The session's own figure and unit, before any conversion.
struct Figure {
    int speed;
    int unit;
};

std::optional<Figure> sessionFigure(const DrillSession& s, int brs)
{
    if (s.speedType != 0)
        return Figure{s.speed, validUnit(s.unit)};
    std::optional<int> r = relativeSpeed(brs, s.factor);
    if (!r)
        return std::nullopt;
    return s.forceToChars ? Figure{*r * 5, kCPM} : Figure{*r, kWPM};
}

std::optional<Figure> overrideFigure(const DrillOverride& o, int brs)
{
    if (!o.relative)
        return Figure{o.customSpeed, validUnit(o.speedType)};
    std::optional<int> r = relativeSpeed(brs, o.factor);
    if (!r)
        return std::nullopt;
    return o.forceToChars ? Figure{*r * 5, kCPM} : Figure{*r, kWPM};
}

}  // namespace

std::optional<int> relativeSpeed(int brs, double factor)
{
    if (!std::isfinite(factor))
        return std::nullopt;
    return speedFromFactor(brs, factor);
}

std::optional<ResolvedSpeed> resolveDrillSpeed(const DrillSession& session, const OptionsRecord& options, int brs,
                                               const DrillOverride* override)
{
    std::optional<Figure> f = override ? overrideFigure(*override, brs) : sessionFigure(session, brs);
    if (!f)
        return std::nullopt;
    ResolvedSpeed r;
    r.clearDelays = override && override->ignoreFineTune;
    const bool forced = override ? (override->relative && override->forceToChars)
                                 : (session.speedType == 0 && session.forceToChars);
    if (forced) {
        r.unit = kCPM;
        r.speed = clampSpeed(f->speed);
    } else {
        r.unit = validUnit(options.unit);
        r.speed = speedConversion(clampSpeed(f->speed), f->unit, r.unit);
    }
    return r;
}

OptionsRecord applyDrillSpeed(const OptionsRecord& options, const ResolvedSpeed& speed)
{
    OptionsRecord o = options;
    o.speed = speed.speed;
    o.unit = static_cast<uint16_t>(speed.unit);
    if (o.lowSpeed > o.speed)
        o.lowSpeed = o.speed;
    if (o.highSpeed < o.speed)
        o.highSpeed = o.speed;
    if (speed.clearDelays)
        o.delay = DelayOptions{};
    return o;
}

std::string sessionSpeedLine(const DrillSession& session, int brs, std::optional<int> speechSpeed)
{
    if (speechSpeed)
        return formatMessage("%d (Text-To-Speech Speed Setting)", {*speechSpeed});
    std::optional<Figure> f = sessionFigure(session, brs);
    if (!f)
        return "(the speed factor of this session is not a number)";
    return figure(f->speed, f->unit) + (session.speedType != 0 ? kExplicit : kRelative);
}

std::string overrideSpeedLine(const DrillOverride& o, int brs)
{
    std::optional<Figure> f = overrideFigure(o, brs);
    if (!f)
        return "(the speed factor is not a number)";
    if (!o.relative)
        return figure(f->speed, f->unit) + kExplicit;
    if (o.forceToChars)
        return figure(f->speed, kCPM) + " (speed relative to your personal BRS)";
    return figure(f->speed, kWPM) + kRelative;
}

std::string sessionDetailSpeedLine(const DrillSession& session, int brs)
{
    std::optional<Figure> f = sessionFigure(session, brs);
    if (!f)
        return "(the speed factor of this session is not a number)";
    static const char* const labels[] = {"WPM", "CPS", "CPM"};
    return formatMessage("%d ", {f->speed}) + labels[validUnit(f->unit)]
           + (session.speedType != 0 ? kExplicit : kRelative);
}

int rowAfterLast(int lastIndex, int count)
{
    if (count <= 0 || lastIndex < 0 || lastIndex >= count)
        return 0;
    return lastIndex + 1 < count ? lastIndex + 1 : lastIndex;
}

}  // namespace qor
