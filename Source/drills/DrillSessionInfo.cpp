/*
 * Reads the reader's own drill speed from the preferences, runs the panel shown before a session
 * and its details sheet, and holds the edits of the own-speed sheet until OK writes them back. The
 * panel keeps a session number counted from 1 and a selected row, and speedLine builds its text
 * from whichever row is selected. The details sheet takes an index counted from 0 and adds 1 only
 * for its counter. DrillOverrideModel has meaningful values only after initialize loads them
 * through readDrillOverride. Each setter then holds its field in range, and ok writes all six
 * fields to the preferences.
 */
#include "drills/DrillSessionInfo.h"

#include "base/Encoding.h"
#include "display/SpeedUnits.h"
#include "shell/Messages.h"
#include "users/CurrentPrefs.h"

#include <algorithm>
#include <cmath>

namespace qor {

// Each field is read on its own. The factor is clamped here, so a stored 50.0 reads as 10.0 and a
// stored 0.01 reads as 0.1, as the tests check.
DrillOverride readDrillOverride(const CurrentPrefs& prefs)
{
    DrillOverride o;
    o.relative = prefs.boolValue(prefkey::kOverrideRelativeType);
    // Held within what the sheet allows, whatever the file says.
    o.factor = std::clamp(prefs.factorValue(prefkey::kOverrideSpeedFactor), DrillOverrideModel::kMinFactor,
                          DrillOverrideModel::kMaxFactor);
    o.forceToChars = prefs.boolValue(prefkey::kOverrideForceToChar);
    // The tests show that a stored speed of 0 comes back as 1, so an own speed never reads as
    // zero.
    o.customSpeed = prefs.speedValue(prefkey::kOverrideCustomSpeed);
    // An out-of-range stored unit, such as 7 in the tests, reads as 0 (words per minute).
    o.speedUnit = validSpeedUnit(prefs.intValue(prefkey::kOverrideSpeedType));
    o.ignoreFineTune = prefs.boolValue(prefkey::kOverrideIgnoreFineTune);
    return o;
}

// --- the session panel -----------------------------------------------------------------------

DrillSessionInfo::DrillSessionInfo(const Drill& drill, int sessionNumber, std::string setName, int brs,
                                   bool allowOverride, std::optional<int> speechSpeed)
    : m_drill(drill), m_session(sessionNumber), m_setName(std::move(setName)), m_brs(brs),
      m_allowOverride(allowOverride), m_speechSpeed(speechSpeed)
{
}

// Turns the 1-based session number into an index, so session 5 of 5 reads index 4. Returns null
// for 0, a negative number or one past the end, and speedLine then returns an empty line instead
// of reading out of range.
const DrillSession* DrillSessionInfo::session() const
{
    if (m_session < 1 || m_session > static_cast<int>(m_drill.sessions.size()))
        return nullptr;
    return &m_drill.sessions[static_cast<size_t>(m_session - 1)];
}

std::string DrillSessionInfo::counterText() const
{
    if (m_drill.sessions.empty())
        return {};
    // Shows m_session as given, without the range check that session() applies.
    return formatMessage("%d of %d", {m_session, static_cast<int>(m_drill.sessions.size())});
}

std::string DrillSessionInfo::overrideTooltip() const
{
    return m_allowOverride ? std::string() : MessageTables::localizedString("NoDrillOverride", table::kError);
}

void DrillSessionInfo::selectRow(int row)
{
    // Only an override row on a site that allows it is kept. Any other request, including row 1
    // where the override is forbidden, falls back to row 0.
    m_row = (row == kOverrideRow && m_allowOverride) ? kOverrideRow : kSessionRow;
}

std::string DrillSessionInfo::speedLine(const DrillOverride& own) const
{
    // The override line ignores the session and depends only on the own speed and the BRS. With
    // factor 1.5 forced to characters and a BRS of 300, the tests expect "2250 CPM (450 WPM)".
    if (m_row == kOverrideRow)
        return overrideSpeedLine(own, m_brs);
    const DrillSession* s = session();
    // The speech speed goes along so that a spoken session shows, for example, "11 (Text-To-Speech
    // Speed Setting)".
    return s ? sessionSpeedLine(*s, m_brs, m_speechSpeed) : std::string();
}

DrillSessionDetails drillSessionDetails(const Drill& drill, int sessionIndex, const std::string& setName, int brs)
{
    DrillSessionDetails d;
    d.setName = setName;
    // An index outside the sessions returns only the set name, with valid left false.
    if (sessionIndex < 0 || sessionIndex >= static_cast<int>(drill.sessions.size()))
        return d;
    const DrillSession& s = drill.sessions[static_cast<size_t>(sessionIndex)];
    d.valid = true;
    // Names are stored in Mac OS Roman and are shown as UTF-8.
    d.drillName = macRomanToUtf8(drill.name);
    d.textSet = macRomanToUtf8(s.textSet);
    d.text = macRomanToUtf8(s.text);
    d.optionSet = macRomanToUtf8(s.optionSet);
    d.option = macRomanToUtf8(s.option);
    d.counter = formatMessage("%d of %d", {sessionIndex + 1, static_cast<int>(drill.sessions.size())});
    // This is a different builder from the panel's: the tests expect "1250 CPM (explicit speed)",
    // without the words-per-minute figure.
    d.speedLine = sessionDetailSpeedLine(s, brs);
    return d;
}

// --- the reader's own speed ------------------------------------------------------------------

DrillOverrideModel::DrillOverrideModel(CurrentPrefs& prefs, int brs) : m_prefs(prefs), m_BRS(brs) {}

void DrillOverrideModel::initialize()
{
    m_values = readDrillOverride(m_prefs);
    // Runs the loaded factor through setFactor again, so the same range and finiteness rule covers
    // both loading and editing.
    setFactor(m_values.factor);
}

void DrillOverrideModel::setFactor(double factor)
{
    // NaN or infinity leaves the previous factor in place. A finite value is clamped, so 0.0
    // becomes 0.1.
    if (std::isfinite(factor))
        m_values.factor = std::clamp(factor, kMinFactor, kMaxFactor);
}

void DrillOverrideModel::setCustomSpeed(int speed)
{
    // The tests show -5 held to 1.
    m_values.customSpeed = clampSpeed(speed);
}

void DrillOverrideModel::setUnit(int unit)
{
    m_values.speedUnit = validSpeedUnit(unit);
}

std::string DrillOverrideModel::explicitDescription() const
{
    // A speed already in words per minute needs no approximate line.
    if (m_values.speedUnit == kUnitWPM)
        return {};
    return formatMessage("Approximately %d Words Per Minute",
                         {speedConversion(m_values.customSpeed, m_values.speedUnit, kUnitWPM)});
}

std::string DrillOverrideModel::relativeDescription() const
{
    // An absent relative speed shows as 0. With a BRS of 300 and factor 1.5 the result is 450.
    int r = relativeSpeed(m_BRS, m_values.factor).value_or(0);
    if (m_values.forceToChars)
        return formatMessage("%d CPM (Approximately %d WPM)", {exactSpeedConversion(r, kUnitWPM, kUnitCPM), r});
    return formatMessage("%d Words Per Minute", {r});
}

bool DrillOverrideModel::ok()
{
    // Each later setter call is written before `&& saved`, so every preference is still written
    // after an earlier failure, and any failure keeps the result false.
    bool saved = m_prefs.setBOOLValue(m_values.relative, prefkey::kOverrideRelativeType);
    saved = m_prefs.setDoubleValue(m_values.factor, prefkey::kOverrideSpeedFactor) && saved;
    saved = m_prefs.setBOOLValue(m_values.forceToChars, prefkey::kOverrideForceToChar) && saved;
    saved = m_prefs.setIntValue(m_values.customSpeed, prefkey::kOverrideCustomSpeed) && saved;
    saved = m_prefs.setIntValue(m_values.speedUnit, prefkey::kOverrideSpeedType) && saved;
    saved = m_prefs.setBOOLValue(m_values.ignoreFineTune, prefkey::kOverrideIgnoreFineTune) && saved;
    return saved;
}

}  // namespace qor
