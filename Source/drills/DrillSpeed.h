#pragma once
// The speed a drill session runs at, and the lines that describe it.
//
// A session's speed is explicit, or relative to the reader's base reading
// speed (BRS × factor); the reader may override it, when the site allows,
// with a speed of their own, explicit or relative. The figure so found has
// a unit of its own (an explicit speed's unit; words per minute for a
// relative one, characters per minute when forced to characters); it is
// converted into the unit of the session's reading options, so that an
// option timed in characters never runs a words-per-minute figure five
// times too fast. A speed forced to characters runs in characters per
// minute whatever the option's unit.

#include "display/OptionsRecord.h"
#include "drills/DrillSessionFiles.h"

#include <optional>
#include <string>

namespace qor {

// The reader's own drill speed (the "Override..." preferences).
struct DrillOverride {
    bool relative = false;      // "OverrideRelativeType"
    double factor = 1.0;        // "OverrideSpeedFactor"
    bool forceToChars = false;  // "OverrideForceToChar"
    int customSpeed = 250;      // "OverrideCustomSpeed"
    int speedUnit = 0;          // "OverrideSpeedType": 0 WPM, 1 CPS, 2 CPM
    bool ignoreFineTune = false;  // "OverrideIgnoreFineTune"
};

// BRS × factor as a whole speed, by the rule of every relative speed
// (speedFromFactor: the integer part, 301 × 1.5 is 451, and a factor that
// came through a single-precision field still gives 270 for 300 × 0.9).
// Nullopt for a factor that is not a finite number.
std::optional<int> relativeSpeed(int brs, double factor);

struct ResolvedSpeed {
    int speed = 1;  // at least 1
    int unit = 0;   // the unit the run uses
    bool clearDelays = false;
};

// The speed of one session run with `options`; nullopt when a factor is not
// a finite number (the session cannot run).
std::optional<ResolvedSpeed> resolveDrillSpeed(const DrillSession& session, const OptionsRecord& options, int brs,
                                               const DrillOverride* override);

// The options the session runs with: a copy with the resolved speed and
// unit, and the delays cleared when the override ignores fine tuning.
OptionsRecord applyDrillSpeed(const OptionsRecord& options, const ResolvedSpeed& speed);

// The session's speed line in the session panel ("360 WPM (speed relative
// to your personal Base Reading Speed)"), the override line, and the
// details sheet's line. `speechSpeed` is shown instead for a spoken session.
// Every line names the unit of the figure it shows, the unit the run
// converts from: an explicit speed's own unit ("20 CPS (240 WPM)"), words
// per minute for a relative speed, characters per minute when it is forced
// to characters. The unit a relative session keeps for its explicit speed
// is not the unit of its relative figure, so no line uses it.
std::string sessionSpeedLine(const DrillSession& session, int brs, std::optional<int> speechSpeed = std::nullopt);
std::string overrideSpeedLine(const DrillOverride& override, int brs);
std::string sessionDetailSpeedLine(const DrillSession& session, int brs);

// The row a chooser selects: the one after the drill last taken, that drill
// when it was the last, the first when it is not in the list.
int rowAfterLast(int lastIndex, int count);

}  // namespace qor
