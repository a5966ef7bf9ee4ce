/*
 * Holds the three choices made before a comprehension test, each read from and written back to the
 * user's preferences: the test story, the custom option set and the option within it, and a forced
 * speed. The story chooser reopens on the story after the last one taken, and can tell whether a
 * story already has a score by matching the stored score records. The option choice loads the set
 * names on open(), and each change of set reloads that set's options. The speed choice reads its
 * fields in load(), the user picks a row and values, selectedSpeed() gives the result and store()
 * writes the fields back.
 */
#include "tests/PreTestChoice.h"

#include "base/Encoding.h"
#include "display/SpeedUnits.h"
#include "sets/CustomOptionsFiles.h"
#include "sets/SetKinds.h"
#include "shell/Messages.h"
#include "tests/ScoresList.h"
#include "tests/TestFilesList.h"
#include "users/CurrentPrefs.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Preference keys under which the last chosen test set and story, and the last option set and
// option, are kept between sessions.
constexpr const char* kLastCompTestSet = "LastCompTestSet";
constexpr const char* kLastCompTest = "LastCompTest";
constexpr const char* kLastCustOptSet = "LastCustOptSet";
constexpr const char* kLastCustOption = "LastCustOption";

}  // namespace

// --- the test -----------------------------------------------------------------------------

PreTestChooser::PreTestChooser(CurrentPrefs& prefs, std::vector<ScoreRecord> scores, std::string externalFolder)
    : SetItemChooser(prefs, kLastCompTestSet, kLastCompTest, catalogueOf<TestSets>(), itemsOf<TestFilesList>(),
                     externalFolder),
      m_prefs(prefs), m_scores(std::move(scores))
{
}

// Picks the story after the last one taken. With 5 items and the last at index 2 this gives 3; a
// last at index 4 stays at 4; an empty or unknown last name gives 0; an empty list gives -1.
int PreTestChooser::rowAfter(const QorCat& items, std::string_view last)
{
    if (items.count() == 0)
        return -1;
    const int i = last.empty() ? -1 : items.indexOfEqualString(last);
    if (i < 0)
        return 0;
    return std::min(i + 1, items.count() - 1);
}

void PreTestChooser::open()
{
    initialize();
    // When there is no item list after initialization, no row is selected.
    if (const QorCat* list = items())
        selectItem(rowAfter(*list, m_prefs.stringValue(kLastCompTest)));
}

bool PreTestChooser::taken(int index) const
{
    const QorCat* list = items();
    if (!list || !list->validIndex(index))
        return false;
    // Both names are converted lossily from UTF-8 to Mac Roman before each score record is matched
    // against them by sameStory.
    const std::string story = utf8ToMacRomanLossy(list->getStringAtIndex(index));
    const std::string set = utf8ToMacRomanLossy(sets().getStringAtIndex(selectedSet()));
    return std::any_of(m_scores.begin(), m_scores.end(),
                       [&](const ScoreRecord& s) { return sameStory(s, story, set); });
}

std::string PreTestChooser::quizPath() const
{
    // Only a TestFilesList can give a quiz path. Any other list, or no result, gives an empty
    // path.
    const auto* list = dynamic_cast<const TestFilesList*>(items());
    return result() && list ? list->quizPath(selectedItem()) : std::string();
}

std::string PreTestChooser::storyName() const
{
    return result() && items() ? items()->getStringAtIndex(selectedItem()) : std::string();
}

// --- the option set -----------------------------------------------------------------------

OptionSetChoice::OptionSetChoice(CurrentPrefs& prefs, std::string externalFolder)
    : m_prefs(prefs), m_external(std::move(externalFolder))
{
}

bool OptionSetChoice::isVoiceSetName(std::string_view name)
{
    return name == kStandardVoiceOptions || name == kFluencyVoiceOptions;
}

bool OptionSetChoice::isVoiceSet() const
{
    return isVoiceSetName(setName());
}

void OptionSetChoice::open()
{
    CustomOptionsSets catalogue(m_external);
    m_sets = catalogue.names();
    // A remembered set that is no longer listed falls back to the first set. With no sets at all
    // the index is -1, so setName() is empty and no options load.
    m_nSet = catalogue.indexOfEqualString(m_prefs.stringValue(kLastCustOptSet));
    if (m_nSet < 0)
        m_nSet = m_sets.empty() ? -1 : 0;
    loadOptions(m_prefs.stringValue(kLastCustOption));
}

void OptionSetChoice::loadOptions(std::string_view preferred)
{
    m_options.clear();
    m_nOption = -1;
    if (m_nSet < 0)
        return;
    CustomOptionsFilesList list(m_sets[static_cast<size_t>(m_nSet)], m_external, false);
    for (int i = 0; i < list.count(); ++i)
        m_options.push_back(list.stringAtIndex(i));
    // The preferred option is chosen if the set has it; otherwise the first option is chosen, or
    // -1 when the set has none.
    const auto it = std::find(m_options.begin(), m_options.end(), preferred);
    m_nOption = it != m_options.end() ? static_cast<int>(it - m_options.begin()) : (m_options.empty() ? -1 : 0);
}

void OptionSetChoice::selectSet(int index)
{
    // Choosing the set already in use is ignored, so the chosen option survives. A new set loads
    // with no preferred name and lands on its first option.
    if (index < 0 || index >= static_cast<int>(m_sets.size()) || index == m_nSet)
        return;
    m_nSet = index;
    loadOptions({});
}

void OptionSetChoice::selectOption(int index)
{
    // Out-of-range indices leave the current option unchanged.
    if (index >= 0 && index < static_cast<int>(m_options.size()))
        m_nOption = index;
}

std::string OptionSetChoice::setName() const
{
    return m_nSet >= 0 ? m_sets[static_cast<size_t>(m_nSet)] : std::string();
}

std::string OptionSetChoice::optionName() const
{
    return m_nOption >= 0 ? m_options[static_cast<size_t>(m_nOption)] : std::string();
}

void OptionSetChoice::store()
{
    // With nothing chosen, empty names are stored.
    m_prefs.setStringValue(setName(), kLastCustOptSet);
    m_prefs.setStringValue(optionName(), kLastCustOption);
}

// --- the speed ----------------------------------------------------------------------------

ForcedSpeedChoice::ForcedSpeedChoice(CurrentPrefs& prefs, int brs, int speechSpeed)
    : m_prefs(prefs), m_BRS(std::max(brs, 0))
{
    // The speech speed is clamped to its range here as well. A negative base reading speed is kept
    // as 0.
    setSpeechSpeed(speechSpeed);
}

void ForcedSpeedChoice::load()
{
    // Without a base reading speed, the relative row is switched off in the preferences before the
    // other fields are read.
    if (m_BRS == 0)
        m_prefs.setBOOLValue(false, prefkey::kForcedSpeedRelativeType);
    m_forceToChar = m_prefs.boolValue(prefkey::kForcedSpeedForceToChar);
    m_factor = m_prefs.factorValue(prefkey::kForcedSpeedSpeedFactor);
    m_ignoreFineTune = m_prefs.boolValue(prefkey::kForcedSpeedIgnoreFineTune);
    m_explicitSpeed = m_prefs.speedValue(prefkey::kForcedSpeedCustomSpeed);
    setExplicitUnit(m_prefs.intValue(prefkey::kForcedSpeedSpeedType));
    m_row = kExplicit;
    m_bTakeTest = false;
}

void ForcedSpeedChoice::setFactor(double factor)
{
    // NaN, infinite, zero or negative factors are all stored as 0.
    m_factor = std::isfinite(factor) && factor > 0 ? factor : 0;
}

void ForcedSpeedChoice::setExplicitUnit(int unit)
{
    m_unit = validSpeedUnit(unit);
}

void ForcedSpeedChoice::setSpeechSpeed(int speed)
{
    m_speechSpeed = std::clamp(speed, kMinSpeechSpeed, kMaxSpeechSpeed);
}

ForcedSpeedChoice::RowAnswer ForcedSpeedChoice::chooseRow(int row)
{
    // Without a base reading speed either row asks; the relative row
    // cannot be chosen.
    if (m_BRS == 0) {
        m_row = kExplicit;
        return RowAnswer::AskTakeSelfPaced;
    }
    // Any row other than kRelative counts as the explicit row.
    m_row = row == kRelative ? kRelative : kExplicit;
    return RowAnswer::Chosen;
}

void ForcedSpeedChoice::answerTakeSelfPaced(bool yes)
{
    m_bTakeTest = yes;
    m_row = kExplicit;
}

int ForcedSpeedChoice::relativeSpeed() const
{
    return speedFromFactor(m_BRS, m_factor);
}

std::string ForcedSpeedChoice::explicitApproximation() const
{
    // No approximation line is shown when the explicit unit is already WPM.
    if (m_unit == kUnitWPM)
        return {};
    const long long wpm = exactSpeedConversion(m_explicitSpeed, m_unit, kUnitWPM);
    return formatMessage("Approximately %d Words Per Minute", {wpm});
}

std::string ForcedSpeedChoice::relativeLine() const
{
    const int r = relativeSpeed();
    if (m_forceToChar)
        return formatMessage("%d CPM (Approximately %d WPM)", {exactSpeedConversion(r, kUnitWPM, kUnitCPM), r});
    return formatMessage("%d Words Per Minute", {r});
}

bool ForcedSpeedChoice::selectedSpeed(Selected& out) const
{
    // Voice and speech speed are always filled in. On failure, that is a speed below 1, they are
    // the only fields set.
    out = {};
    out.voice = m_bTextToSpeech;
    out.speechSpeed = m_speechSpeed;
    if (m_row == kExplicit) {
        out.unit = m_unit;
        out.speed = m_explicitSpeed;
        if (out.speed < 1)
            return false;
        // The explicit speed is capped at kMaxSpeed and remembered as the last comprehension
        // speed; a relative speed is not recorded.
        out.speed = std::min(out.speed, kMaxSpeed);
        m_prefs.setIntValue(out.speed, prefkey::kLastCompSpeed);
        return true;
    }
    const int r = relativeSpeed();
    if (r < 1)
        return false;
    if (m_forceToChar) {
        // The conversion result is capped as a long long before narrowing, so a large CPM value
        // cannot wrap when it is stored in the int.
        out.speed = static_cast<int>(std::min<long long>(exactSpeedConversion(r, kUnitWPM, kUnitCPM), kMaxSpeed));
        out.unit = kUnitCPM;
    } else {
        out.speed = r;
        out.unit = kUnitWPM;
    }
    return true;
}

void ForcedSpeedChoice::store() const
{
    m_prefs.setIntValue(m_explicitSpeed, prefkey::kForcedSpeedCustomSpeed);
    m_prefs.setIntValue(m_unit, prefkey::kForcedSpeedSpeedType);
    m_prefs.setDoubleValue(m_factor, prefkey::kForcedSpeedSpeedFactor);
    m_prefs.setBOOLValue(m_forceToChar, prefkey::kForcedSpeedForceToChar);
    m_prefs.setBOOLValue(m_ignoreFineTune, prefkey::kForcedSpeedIgnoreFineTune);
    // The row is kept as a flag that is true only for the relative row.
    m_prefs.setBOOLValue(m_row == kRelative, prefkey::kForcedSpeedRelativeType);
}

}  // namespace qor
