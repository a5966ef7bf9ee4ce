/*
 * Works out the speed a drill session runs at and formats the lines that show it. sessionFigure
 * and overrideFigure feed a session or the reader's override into figureOf, which gives a speed in
 * its own unit, or nullopt for a factor that is not finite. resolveDrillSpeed converts that figure
 * into the options' unit, or into CPM when it is forced to characters, and applyDrillSpeed writes
 * the result into a copy of the options. The line functions format the same figure without
 * converting it to the options' unit.
 */
#include "drills/DrillSpeed.h"

#include "display/SpeedUnits.h"
#include "shell/Messages.h"

#include <cmath>

namespace qor {

namespace {

const char* const kExplicit = " (explicit speed)";
const char* const kRelative = " (speed relative to your personal Base Reading Speed)";

// A figure in its own unit, with the words-per-minute figure beside it when
// the unit counts characters: "250 WPM", "1250 CPM (250 WPM)".
std::string figure(int speed, int unit)
{
    // A unit the switch does not match as CPM or CPS prints as WPM with no second figure.
    switch (validSpeedUnit(unit)) {
    case kUnitCPM:
        return formatMessage("%d CPM (%d WPM)", {speed, speedConversion(speed, kUnitCPM, kUnitWPM)});
    case kUnitCPS:
        return formatMessage("%d CPS (%d WPM)", {speed, speedConversion(speed, kUnitCPS, kUnitWPM)});
    default:
        return formatMessage("%d WPM", {speed});
    }
}

// A speed's own figure and unit, before any conversion.
struct Figure {
    int speed;
    int unit;
    bool forced;  // relative, forced to characters: runs in characters per minute whatever the option's unit
};

// An explicit speed is in its own unit; a relative one (BRS x factor) in
// words per minute, or in characters per minute when forced to characters.
std::optional<Figure> figureOf(bool isExplicit, int speed, int unit, double factor, bool forceToChars, int brs)
{
    // An explicit figure never reads the factor or the base reading speed.
    if (isExplicit)
        return Figure{speed, validSpeedUnit(unit), false};
    std::optional<int> r = relativeSpeed(brs, factor);
    if (!r)
        return std::nullopt;
    if (forceToChars)
        return Figure{static_cast<int>(exactSpeedConversion(*r, kUnitWPM, kUnitCPM)), kUnitCPM, true};
    return Figure{*r, kUnitWPM, false};
}

std::optional<Figure> sessionFigure(const DrillSession& s, int brs)
{
    // A session is explicit when speedType is nonzero, while an override is explicit when relative
    // is false, so the two flags run opposite ways.
    return figureOf(s.speedType != 0, s.speed, s.unit, s.factor, s.forceToChars, brs);
}

std::optional<Figure> overrideFigure(const DrillOverride& o, int brs)
{
    return figureOf(!o.relative, o.customSpeed, o.speedUnit, o.factor, o.forceToChars, brs);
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
    // When an override is given, the session's own speed is not read at all.
    std::optional<Figure> f = override ? overrideFigure(*override, brs) : sessionFigure(session, brs);
    if (!f)
        return std::nullopt;
    ResolvedSpeed r;
    r.clearDelays = override && override->ignoreFineTune;
    // A forced figure runs in CPM; any other is converted into the options' unit, so explicit 250
    // WPM into a CPM option gives 1250.
    r.unit = f->forced ? kUnitCPM : validSpeedUnit(options.unit);
    r.speed = speedConversion(clampSpeed(f->speed), f->unit, r.unit);
    return r;
}

OptionsRecord applyDrillSpeed(const OptionsRecord& options, const ResolvedSpeed& speed)
{
    OptionsRecord o = options;
    o.speed = speed.speed;
    o.unit = static_cast<uint16_t>(speed.unit);
    // Widens the low and high limits to hold the new speed but never narrows them: with a high of
    // 2000, speed 2250 raises it to 2250.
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
    // A spoken session shows its speech speed alone; its reading speed is not computed.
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
    // A forced override uses the shorter "BRS" wording; an unforced one uses the long phrase.
    return figure(f->speed, f->unit) + (f->forced ? " (speed relative to your personal BRS)" : kRelative);
}

std::string sessionDetailSpeedLine(const DrillSession& session, int brs)
{
    std::optional<Figure> f = sessionFigure(session, brs);
    if (!f)
        return "(the speed factor of this session is not a number)";
    static const char* const labels[] = {"WPM", "CPS", "CPM"};
    // The detail line shows the figure's own unit with no WPM figure beside it.
    return formatMessage("%d ", {f->speed}) + labels[f->unit]
           + (session.speedType != 0 ? kExplicit : kRelative);
}

int rowAfterLast(int lastIndex, int count)
{
    // An empty list, a negative index or one past the end gives row 0; the last row stays selected
    // instead of wrapping to the first.
    if (count <= 0 || lastIndex < 0 || lastIndex >= count)
        return 0;
    return lastIndex + 1 < count ? lastIndex + 1 : lastIndex;
}

}  // namespace qor
