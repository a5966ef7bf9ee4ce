#pragma once
// The rules of the panels between a drill's sessions: the session panel
// (which session comes, at what speed, the reader's own speed when the
// site allows it), its details sheet, and the sheet where the reader sets
// their own drill speed (the six "Override..." preferences).

#include "drills/DrillSessionFiles.h"
#include "drills/DrillSpeed.h"

#include <optional>
#include <string>

namespace qor {

class CurrentPrefs;

// The reader's own drill speed as stored: a missing or unusable speed
// reads as its default (never 0), a factor that is not a positive number
// as its default, and one beyond the sheet's range (0.1 to 10) as the
// nearest end of it.
DrillOverride readDrillOverride(const CurrentPrefs& prefs);

// The panel before one session. Row 0 runs the session's own speed, row 1
// the reader's; row 1 can be chosen only where the site allows it.
class DrillSessionInfo {
public:
    static constexpr int kSessionRow = 0;
    static constexpr int kOverrideRow = 1;

    // `sessionNumber` counts from 1. `speechSpeed` is given for a spoken
    // session: its line shows the speech speed instead.
    DrillSessionInfo(const Drill& drill, int sessionNumber, std::string setName, int brs, bool allowOverride,
                     std::optional<int> speechSpeed = std::nullopt);

    const Drill& drill() const { return m_drill; }
    const std::string& setName() const { return m_setName; }
    int sessionNumber() const { return m_session; }
    int brs() const { return m_brs; }
    // "2 of 5"; empty for a drill without sessions.
    std::string counterText() const;

    bool overrideAllowed() const { return m_allowOverride; }
    // The tool tip of the speed rows when the site forbids the override.
    std::string overrideTooltip() const;
    int row() const { return m_row; }
    // Row 1 is refused (row 0 stays) unless the site allows the override.
    void selectRow(int row);
    bool useOverride() const { return m_row == kOverrideRow; }

    // The line of the selected row; `own` is the reader's speed.
    std::string speedLine(const DrillOverride& own) const;

    void begin() { m_bAbort = false; }
    void abort() { m_bAbort = true; }
    bool aborted() const { return m_bAbort; }

private:
    const DrillSession* session() const;

    const Drill& m_drill;
    int m_session;
    std::string m_setName;
    int m_brs;
    bool m_allowOverride;
    std::optional<int> m_speechSpeed;
    int m_row = kSessionRow;
    bool m_bAbort = false;
};

// What the details sheet shows of one session (names UTF-8). An index
// outside the drill's sessions fills in only the set name.
struct DrillSessionDetails {
    std::string setName;
    std::string drillName;
    std::string textSet;
    std::string text;
    std::string optionSet;
    std::string option;
    std::string counter;
    std::string speedLine;
    bool valid = false;
};
DrillSessionDetails drillSessionDetails(const Drill& drill, int sessionIndex, const std::string& setName, int brs);

// The sheet of the reader's own drill speed. Row 0: relative to the BRS
// (the factor, forced to characters or not); row 1: explicit (a speed and
// its unit). OK stores all six preferences; Cancel stores nothing.
class DrillOverrideModel {
public:
    static constexpr int kRelativeRow = 0;
    static constexpr int kExplicitRow = 1;
    static constexpr double kMinFactor = 0.1;
    static constexpr double kMaxFactor = 10.0;

    DrillOverrideModel(CurrentPrefs& prefs, int brs);

    // The controls from the preferences.
    void initialize();

    int brs() const { return m_BRS; }
    int row() const { return m_values.relative ? kRelativeRow : kExplicitRow; }
    void selectRow(int row) { m_values.relative = row == kRelativeRow; }
    const DrillOverride& values() const { return m_values; }

    // A factor is held within kMinFactor..kMaxFactor (one that is not a
    // number is refused); a speed is at least 1; a unit outside 0-2 is
    // words per minute.
    void setFactor(double factor);
    void setForceToChars(bool on) { m_values.forceToChars = on; }
    void setIgnoreFineTune(bool on) { m_values.ignoreFineTune = on; }
    void setCustomSpeed(int speed);
    void setUnit(int unit);

    // Row 1: "Approximately %d Words Per Minute" for a unit other than
    // words per minute, else empty.
    std::string explicitDescription() const;
    // Row 0: "%d CPM (Approximately %d WPM)" forced to characters, else
    // "%d Words Per Minute".
    std::string relativeDescription() const;

    // Stores the six preferences; false when they could not be saved (they
    // are kept in memory all the same).
    bool ok();

private:
    CurrentPrefs& m_prefs;
    int m_BRS;
    DrillOverride m_values;
};

}  // namespace qor
