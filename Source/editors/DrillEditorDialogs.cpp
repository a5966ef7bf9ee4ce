/*
 * Implements the set chooser and the drill-name check. SelectDrillSetModel rebuilds the set
 * catalogue from the external folder and picks the remembered set, else the first one. It writes
 * the choice to the preferences only on a successful OK. NewDrillNameModel runs a typed name
 * through its rules in a fixed order and keeps it only when every rule passes. Both models start
 * cancelled, so a dialog closed without OK yields no result.
 */
#include "editors/DrillEditorDialogs.h"

#include "base/Encoding.h"
#include "sets/SetDialogs.h"
#include "sets/SetKinds.h"
#include "users/CurrentPrefs.h"

#include <algorithm>

namespace qor {

// --- the chooser of the set ------------------------------------------------------------------

SelectDrillSetModel::SelectDrillSetModel(CurrentPrefs& prefs, std::string externalFolder)
    : m_prefs(prefs), m_external(std::move(externalFolder))
{
}

void SelectDrillSetModel::initialize()
{
    m_bCancel = true;
    load(m_prefs.stringValue(kLastSetKey));
}

void SelectDrillSetModel::load(std::string_view preferred)
{
    DrillSessionSets catalogue(m_external);
    m_sets = catalogue.names();
    // A preferred name that is not in the catalogue gives a negative index. The first set is then
    // taken, or -1 when there are no sets, which keeps canOk() false.
    m_selected = catalogue.indexOfEqualString(preferred);
    if (m_selected < 0)
        m_selected = m_sets.empty() ? -1 : 0;
}

void SelectDrillSetModel::select(int row)
{
    // An out-of-range row is ignored, so the previous selection stays.
    if (row >= 0 && row < static_cast<int>(m_sets.size()))
        m_selected = row;
}

void SelectDrillSetModel::setCreated(const std::optional<std::string>& name)
{
    if (name)
        load(*name);
}

bool SelectDrillSetModel::ok()
{
    if (!canOk())
        return false;
    // canOk() above guarantees that m_selected indexes m_sets here.
    m_prefs.setStringValue(m_sets[static_cast<size_t>(m_selected)], kLastSetKey);
    m_bCancel = false;
    return true;
}

std::optional<std::string> SelectDrillSetModel::getDrillSetName() const
{
    if (m_bCancel || !canOk())
        return std::nullopt;
    return m_sets[static_cast<size_t>(m_selected)];
}

// --- the name of a drill ---------------------------------------------------------------------

void NewDrillNameModel::initializeName(std::string_view initial, const DrillSessionFilesList* drills)
{
    m_initial = std::string(initial);
    m_drillList = drills;
    m_name.clear();
    m_bCanceled = true;
}

namespace {

bool blankName(std::string_view typed)
{
    // An empty string counts as blank, since all_of over no characters is true.
    return std::all_of(typed.begin(), typed.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Holds a control character, or a character Mac OS Roman lacks.
bool unstorableName(std::string_view typed)
{
    const bool control = std::any_of(typed.begin(), typed.end(), [](char c) {
        // Bytes of UTF-8 multibyte characters are 0x80 and up, so non-ASCII letters pass this test
        // and are left to the Mac OS Roman conversion.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    return control || !utf8ToMacRoman(typed);
}

bool drillNameTaken(std::string_view typed, const DrillSessionFilesList* drills)
{
    if (!drills)
        return false;
    // The typed name goes through drillNameForStorage and back to UTF-8, and each drill's stored
    // name is also turned into UTF-8, so both sides compare in the form the list holds them.
    const std::string stored = macRomanToUtf8(drillNameForStorage(typed));
    return std::any_of(drills->drills().begin(), drills->drills().end(),
                       [&stored](const Drill& d) { return equalIgnoringCase(macRomanToUtf8(d.name), stored); });
}

}  // namespace

std::string NewDrillNameModel::nameRuleKey(std::string_view typed, const DrillSessionFilesList* drills)
{
    // The order decides which single message is shown. For example, an all-blank name reports
    // BlankName before any length or uniqueness check.
    if (blankName(typed))
        return "BlankName";
    if (unstorableName(typed))
        return "BadDrillName";
    // Reaching this check means every character converts, so the lossy form has the stored length.
    if (utf8ToMacRomanLossy(typed).size() > Drill::kMaxNameBytes)
        return "DrillNameTooLong";
    if (drillNameTaken(typed, drills))
        return "UniqueName";
    return {};
}

bool NewDrillNameModel::ok(std::string_view typed)
{
    const std::string key = nameRuleKey(typed, m_drillList);
    if (!key.empty()) {
        showNamingError(key);
        return false;
    }
    // The typed UTF-8 is kept, not its stored form.
    m_name = std::string(typed);
    m_bCanceled = false;
    return true;
}

std::optional<std::string> NewDrillNameModel::setName() const
{
    if (m_bCanceled || m_name.empty())
        return std::nullopt;
    return m_name;
}

}  // namespace qor
