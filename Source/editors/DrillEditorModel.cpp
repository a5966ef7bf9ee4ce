/*
 * Holds the drill editor's state for one drill set: the loaded drill list, the catalogues of text
 * sets and option sets, the selected drill and session, and a copy of the shown session. Selecting
 * a drill or session goes through showSession, which only fills lists, indexes and missing names.
 * Each setter copies m_shown, changes one field and passes the copy to writeBack. writeBack writes
 * into the list only when the encoded session differs. Commands edit the list and reselect; ok and
 * close decide whether save runs.
 */
#include "editors/DrillEditorModel.h"

#include "base/Encoding.h"
#include "display/SpeedUnits.h"
#include "drills/DrillFiles.h"
#include "drills/DrillSessionInfo.h"
#include "sets/CustomOptionsFiles.h"
#include "sets/SetKinds.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "tests/PreTestChoice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qor {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<double> parseDouble(std::string_view text)
{
    std::string s(trimmed(text));
    std::replace(s.begin(), s.end(), ',', '.');  // a decimal comma is taken too
    double v = 0;
    // from_chars neither skips whitespace nor accepts a leading '+'. Hence the trim, and "+2" is
    // refused.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A partial parse such as "1.5x", an infinity or NaN, and a value out of double's range (a
    // nonzero error code) are all refused.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> parseInteger(std::string_view text)
{
    std::string_view s = trimmed(text);
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || end != s.data() + s.size())
        return std::nullopt;
    // An integer too large for long long becomes ±999999999 instead of failing, so it still clamps
    // to the range edge later. For example, "-99999999999999999999" gives -999999999.
    if (ec == std::errc::result_out_of_range)
        return s.front() == '-' ? -999999999LL : 999999999LL;
    if (ec != std::errc())
        return std::nullopt;
    return v;
}

int clampSpeech(long long v)
{
    // For example, 25 becomes 20 and 0 becomes 1. Working in long long lets a stepped or huge
    // parsed value clamp without int overflow.
    return static_cast<int>(std::clamp<long long>(v, DrillEditorModel::kMinSpeechSpeed,
                                                  DrillEditorModel::kMaxSpeechSpeed));
}

std::string stored(const std::string& utf8)
{
    // The same conversion is used to measure a name and to store it, so a measured length equals
    // the stored length.
    return utf8ToMacRomanLossy(utf8);
}

// A session keeps a name whole: at most 79 bytes as stored.
bool fitsSession(const std::string& utf8)
{
    return stored(utf8).size() <= Drill::kMaxNameBytes;
}

// The first name a session can keep, -1 when there is none.
int firstFitting(const QorCat& names)
{
    // Goes in catalogue order, skipping names that convert to more than Drill::kMaxNameBytes
    // bytes.
    for (int i = 0; i < names.count(); ++i)
        if (fitsSession(names.getStringAtIndex(i)))
            return i;
    return -1;
}

// Refuses a name a session cannot keep, saying so; true when it fits.
bool checkFits(const std::string& utf8)
{
    if (fitsSession(utf8))
        return true;
    QorAlert::message(localizedFormat("SessionNameTooLong", table::kError, {utf8}), kAlertOK,
                      kSeverityInformational);
    return false;
}

}  // namespace

DrillEditorModel::DrillEditorModel(std::string externalFolder) : m_external(std::move(externalFolder)) {}

bool DrillEditorModel::initializeName(const std::string& setName)
{
    m_setName = setName;
    m_bReadonly = ObjUtils::readOnlyName(setName);
    m_bTextToSpeech = false;
    m_changed = false;
    // A fresh list replaces the previous set. drillList() dereferences this pointer, so it may be
    // used only after initializeName.
    m_pDrillSessionFiles = std::make_unique<DrillSessionFilesList>(setName, m_external);
    // A loaded but incomplete file still opens, with a warning; only an unread file makes the
    // result false.
    if (drillList().loaded() && !drillList().complete())
        QorAlert::message(localizedFormat("DrillSetCutShort", table::kError, {setName}), kAlertOK,
                          kSeverityWarning);
    m_textSets = DrillTextSets(m_external);
    m_optionSets = CustomOptionsSets(m_external);
    // Resetting the indexes before selectDrill lets offerNewSessionNames start from no choice. For
    // a set without drills it then picks the first fitting text set and the preferred option set.
    m_textSet = m_text = m_optionSet = m_option = -1;
    m_texts = QorCat();
    m_options.clear();
    selectDrill(drillList().count() > 0 ? 0 : -1);
    return drillList().loaded();
}

std::string DrillEditorModel::title() const
{
    return formatMessage("Drill Set: %@", {m_setName});
}

// --- drills and sessions -----------------------------------------------------------------------

std::vector<std::string> DrillEditorModel::drillNames() const
{
    std::vector<std::string> out;
    for (const Drill& d : drillList().drills())
        out.push_back(macRomanToUtf8(d.name));
    return out;
}

const DrillSession* DrillEditorModel::session() const
{
    // Null when no set is open, no drill is selected or m_session is out of range, so writers test
    // it first.
    const Drill* d = m_pDrillSessionFiles ? m_pDrillSessionFiles->drillAtIndex(m_drill) : nullptr;
    if (!d || m_session < 0 || m_session >= static_cast<int>(d->sessions.size()))
        return nullptr;
    return &d->sessions[static_cast<size_t>(m_session)];
}

void DrillEditorModel::selectDrill(int row)
{
    const Drill* d = drillList().drillAtIndex(row);
    // An invalid row clears both selections. A drill without sessions leaves m_session at -1, and
    // showSession then offers new-session names.
    m_drill = d ? row : -1;
    m_session = d && !d->sessions.empty() ? 0 : -1;
    showSession();
}

std::vector<std::string> DrillEditorModel::sessionLabels() const
{
    std::vector<std::string> out;
    if (const Drill* d = drillList().drillAtIndex(m_drill))
        for (size_t i = 0; i < d->sessions.size(); ++i)
            out.push_back(formatMessage("%d", {static_cast<int>(i + 1)}));
    return out;
}

void DrillEditorModel::selectSession(int row)
{
    const Drill* d = drillList().drillAtIndex(m_drill);
    // An invalid row leaves the current session and the shown values untouched.
    if (!d || row < 0 || row >= static_cast<int>(d->sessions.size()))
        return;
    m_session = row;
    showSession();
}

// --- showing -----------------------------------------------------------------------------------

void DrillEditorModel::listTexts(int setIndex, std::string_view preferredText)
{
    m_textSet = setIndex;
    // A negative set index gives an empty list, so m_text comes out -1.
    m_texts = setIndex >= 0 ? DrillFilesList(m_textSets.getStringAtIndex(setIndex), m_external) : QorCat();
    m_text = m_texts.indexOfEqualString(preferredText);
    // With setIndex -1, any nonempty preferred text is recorded as missing.
    m_missingText = m_text < 0 ? std::string(preferredText) : std::string();
}

void DrillEditorModel::listOptions(int setIndex, std::string_view preferredOption)
{
    m_optionSet = setIndex;
    m_options.clear();
    m_option = -1;
    if (setIndex >= 0) {
        CustomOptionsFilesList list(m_optionSets.getStringAtIndex(setIndex), m_external, false);
        for (int i = 0; i < list.count(); ++i)
            m_options.push_back(list.stringAtIndex(i));
        // Options are matched by their stored Mac OS Roman name, while texts are compared as UTF-8
        // strings.
        m_option = list.indexOfStoredName(stored(std::string(preferredOption)));
    }
    m_missingOption = m_option < 0 ? std::string(preferredOption) : std::string();
}

void DrillEditorModel::showSession()
{
    const DrillSession* s = session();
    // m_shown is a copy, so setters edit the copy and writeBack compares it with the stored
    // session.
    m_shown = s ? *s : DrillSession();
    if (s)
        showStoredNames(*s);
    else
        offerNewSessionNames();
}

void DrillEditorModel::showStoredNames(const DrillSession& s)
{
    const std::string textSet = macRomanToUtf8(s.textSet);
    const std::string optionSet = macRomanToUtf8(s.optionSet);
    const int textSetIndex = m_textSets.indexOfEqualString(textSet);
    listTexts(textSetIndex, macRomanToUtf8(s.text));
    // The stored set name is kept for missingNote when the catalogue lacks it; listTexts has
    // already recorded a missing text.
    m_missingTextSet = textSetIndex < 0 ? textSet : std::string();
    const int optionSetIndex = m_optionSets.indexOfEqualString(optionSet);
    listOptions(optionSetIndex, macRomanToUtf8(s.option));
    m_missingOptionSet = optionSetIndex < 0 ? optionSet : std::string();
    // Speech mode follows the stored option set name even when that set is missing from the
    // catalogue.
    m_bTextToSpeech = OptionSetChoice::isVoiceSetName(
        optionSetIndex >= 0 ? m_optionSets.getStringAtIndex(optionSetIndex) : optionSet);
}

// No session to show: the lists offer what a new session would get,
// keeping the administrator's choice, else the first names a session can
// keep (and the standard options).
void DrillEditorModel::offerNewSessionNames()
{
    if (m_textSet < 0)
        m_textSet = firstFitting(m_textSets);
    const std::string chosenText = m_texts.getStringAtIndex(m_text);  // a copy: the list is read again
    listTexts(m_textSet, chosenText);
    // An option set is picked only while none is chosen: the standard set if listed, otherwise the
    // first fitting name.
    if (m_optionSet < 0 && m_optionSets.count() > 0) {
        const int preferred = m_optionSets.indexOfEqualString(kPreferredOptionSet);
        m_optionSet = preferred >= 0 ? preferred : firstFitting(m_optionSets);
    }
    // The option now selected is found again in the freshly read list. With nothing selected, an
    // empty name matches nothing and the first option is taken below.
    listOptions(m_optionSet, m_option >= 0 && m_option < static_cast<int>(m_options.size())
                                 ? m_options[static_cast<size_t>(m_option)] : std::string());
    if (m_text < 0)
        m_text = firstFitting(m_texts);
    if (m_option < 0 && !m_options.empty())
        m_option = 0;
    // A session that does not exist has nothing missing, so these are cleared after listTexts and
    // listOptions may have set them.
    m_missingTextSet.clear();
    m_missingText.clear();
    m_missingOptionSet.clear();
    m_missingOption.clear();
    m_bTextToSpeech = m_optionSet >= 0 && OptionSetChoice::isVoiceSetName(m_optionSets.getStringAtIndex(m_optionSet));
}

std::string DrillEditorModel::missingNote() const
{
    std::string note;
    auto add = [&note](std::string line) {
        if (!note.empty())
            note += "\n";
        note += line;
    };
    // When the text set itself is missing, listTexts(-1, …) has stored the session's text in
    // m_missingText. The stored text from m_shown is used only when m_missingText is empty, and
    // the set named is always the stored one.
    if (!m_missingTextSet.empty() || (m_textSet >= 0 && !m_missingText.empty()))
        add(localizedFormat("SessionTextMissing", table::kDisplay,
                            {m_missingText.empty() ? macRomanToUtf8(m_shown.text) : m_missingText,
                             macRomanToUtf8(m_shown.textSet)}));
    if (!m_missingOptionSet.empty() || (m_optionSet >= 0 && !m_missingOption.empty()))
        add(localizedFormat("SessionOptionMissing", table::kDisplay,
                            {m_missingOption.empty() ? macRomanToUtf8(m_shown.option) : m_missingOption,
                             macRomanToUtf8(m_shown.optionSet)}));
    return note;
}

std::string DrillEditorModel::factorText() const
{
    char buffer[64];
    // Three decimals, then trailing zeros trimmed down to one decimal. For example, 1.250 gives
    // "1.25", 2.000 gives "2.0", and 1.2346 gives "1.235".
    std::snprintf(buffer, sizeof buffer, "%.3f", m_shown.factor);
    std::string text(buffer);
    if (text.find('.') != std::string::npos) {
        // The loop stops while one digit is left after the point, so text.size() - 2 stays in
        // range.
        while (text.back() == '0' && text[text.size() - 2] != '.')
            text.pop_back();
    }
    return text;
}

// --- control changes ---------------------------------------------------------------------------

void DrillEditorModel::writeBack(const DrillSession& changed)
{
    // On a read-only set or with no session selected, every setter does nothing. Comparing encoded
    // forms means a change that restores the stored value marks nothing as changed.
    if (m_bReadonly || !session())
        return;
    if (changed.encode() == session()->encode())
        return;
    // m_shown is updated only after a real write, so a refused change leaves the shown values as
    // they were.
    m_pDrillSessionFiles->updateSession(changed, m_session, m_drill);
    m_shown = changed;
    m_changed = true;
}

void DrillEditorModel::chooseTextSet(int index)
{
    // A refused name leaves the lists, the indexes and the session untouched; checkFits has
    // already shown the alert.
    if (m_bReadonly || !m_textSets.validIndex(index) || !checkFits(m_textSets.getStringAtIndex(index)))
        return;
    listTexts(index, macRomanToUtf8(m_shown.text));
    if (m_text < 0)
        m_text = firstFitting(m_texts);
    m_missingTextSet.clear();
    m_missingText.clear();
    if (m_text < 0)
        return;  // a set without a text to take: the session keeps its text
    DrillSession s = m_shown;
    // Set and text are written together, since the text row refers to the newly listed set.
    s.textSet = stored(m_textSets.getStringAtIndex(index));
    s.text = stored(m_texts.getStringAtIndex(m_text));
    writeBack(s);
}

void DrillEditorModel::chooseText(int row)
{
    // Needs a listed text set, because the row indexes m_texts read from that set.
    if (m_bReadonly || m_textSet < 0 || !m_texts.validIndex(row) || !checkFits(m_texts.getStringAtIndex(row)))
        return;
    m_text = row;
    m_missingTextSet.clear();
    m_missingText.clear();
    DrillSession s = m_shown;
    s.textSet = stored(m_textSets.getStringAtIndex(m_textSet));
    s.text = stored(m_texts.getStringAtIndex(row));
    writeBack(s);
}

void DrillEditorModel::chooseOptionSet(int index)
{
    if (m_bReadonly || !m_optionSets.validIndex(index) || !checkFits(m_optionSets.getStringAtIndex(index)))
        return;
    listOptions(index, macRomanToUtf8(m_shown.option));
    if (m_option < 0 && !m_options.empty())
        m_option = 0;
    m_missingOptionSet.clear();
    m_missingOption.clear();
    // Speech mode changes even when the new set has no options and the session keeps its old
    // option.
    m_bTextToSpeech = OptionSetChoice::isVoiceSetName(m_optionSets.getStringAtIndex(index));
    if (m_option < 0)
        return;  // a set without options: the session keeps its option
    DrillSession s = m_shown;
    s.optionSet = stored(m_optionSets.getStringAtIndex(index));
    s.option = stored(m_options[static_cast<size_t>(m_option)]);
    writeBack(s);
}

void DrillEditorModel::chooseOption(int row)
{
    if (m_bReadonly || m_optionSet < 0 || row < 0 || row >= static_cast<int>(m_options.size()))
        return;
    m_option = row;
    m_missingOptionSet.clear();
    m_missingOption.clear();
    DrillSession s = m_shown;
    s.optionSet = stored(m_optionSets.getStringAtIndex(m_optionSet));
    s.option = stored(m_options[static_cast<size_t>(row)]);
    writeBack(s);
}

void DrillEditorModel::chooseSpeedRow(int row)
{
    if (row != kRelativeRow && row != kExplicitRow)
        return;
    DrillSession s = m_shown;
    // Relative means speedType 0. Choosing explicit turns 0 into 1 and keeps any other nonzero
    // stored type as it is.
    if (row == kRelativeRow)
        s.speedType = 0;
    else if (s.speedType == 0)
        s.speedType = 1;
    writeBack(s);
}

bool DrillEditorModel::setFactorText(std::string_view text)
{
    std::optional<double> v = parseDouble(text);
    if (!v)
        return false;
    DrillSession s = m_shown;
    // Out-of-range values are pulled to the nearest limit. For example, "0,05" reads as 0.05 and
    // is stored as kMinFactor.
    s.factor = std::clamp(*v, DrillOverrideModel::kMinFactor, DrillOverrideModel::kMaxFactor);
    writeBack(s);
    return true;
}

void DrillEditorModel::setForceToChars(bool on)
{
    DrillSession s = m_shown;
    s.forceToChars = on;
    writeBack(s);
}

bool DrillEditorModel::setExplicitSpeedText(std::string_view text)
{
    std::optional<long long> v = parseInteger(text);
    if (!v)
        return false;
    DrillSession s = m_shown;
    s.speed = clampSpeed(*v);
    writeBack(s);
    return true;
}

void DrillEditorModel::setUnit(int unit)
{
    // Accepts only codes from kUnitWPM to kUnitCPM inclusive.
    if (unit < kUnitWPM || unit > kUnitCPM)
        return;
    DrillSession s = m_shown;
    s.unit = unit;
    writeBack(s);
}

void DrillEditorModel::stepSpeechSpeed(int step)
{
    DrillSession s = m_shown;
    // Summed in long long so an extreme step cannot overflow before clamping; from 20, a step of
    // +1 stays 20.
    s.speechSpeed = clampSpeech(static_cast<long long>(m_shown.speechSpeed) + step);
    writeBack(s);
}

bool DrillEditorModel::setSpeechSpeedText(std::string_view text)
{
    std::optional<long long> v = parseInteger(text);
    if (!v)
        return false;
    DrillSession s = m_shown;
    s.speechSpeed = clampSpeech(*v);
    writeBack(s);
    return true;
}

// --- commands ----------------------------------------------------------------------------------

bool DrillEditorModel::chosenNames(DrillSession& out) const
{
    // No text selected (the session's is missing): the first one a session
    // can keep.
    const int textRow = m_text >= 0 ? m_text : firstFitting(m_texts);
    // All four names must be available. When options exist but m_option is -1, the first option is
    // used, hence the max(0, …) below.
    if (m_textSet < 0 || textRow < 0 || m_optionSet < 0 || m_options.empty()) {
        QorAlert::showErrorKey("DrillNeedsText");
        return false;
    }
    const std::string& textSet = m_textSets.getStringAtIndex(m_textSet);
    const std::string& text = m_texts.getStringAtIndex(textRow);
    const std::string& optionSet = m_optionSets.getStringAtIndex(m_optionSet);
    const std::string& option = m_options[static_cast<size_t>(std::max(0, m_option))];
    if (!checkFits(textSet) || !checkFits(text) || !checkFits(optionSet))
        return false;
    out = DrillSession::makeNew(stored(textSet), stored(text), stored(optionSet), stored(option));
    return true;
}

void DrillEditorModel::selectDrillByStoredName(const std::string& storedName)
{
    selectDrill(drillList().indexOfEqualString(storedName));
}

bool DrillEditorModel::addDrill(const NameDialog& nameDialog)
{
    if (!addDrillEnabled())
        return false;
    DrillSession first;
    // The names are checked before the dialog, so a set without texts or options refuses Add drill
    // without asking for a name.
    if (!chosenNames(first))
        return false;
    NewDrillNameModel name;
    name.initializeName("", m_pDrillSessionFiles.get());
    // Without a dialog the name model stays cancelled, and nothing is added.
    if (nameDialog)
        nameDialog(name);
    const std::optional<std::string> typed = name.setName();
    if (!typed)
        return false;
    m_pDrillSessionFiles->addNewDrillFromSession(first, *typed);
    m_changed = true;
    // The new drill is found by its stored name, wherever the list placed it.
    selectDrillByStoredName(drillNameForStorage(*typed));
    return true;
}

bool DrillEditorModel::duplicateDrill(const NameDialog& nameDialog)
{
    if (!drillCommandsEnabled())
        return false;
    NewDrillNameModel name;
    // The current name is offered, and it fails the unique-name check until it is changed, since
    // that drill is in the list.
    name.initializeName(macRomanToUtf8(drillList().stringAtIndex(m_drill)), m_pDrillSessionFiles.get());
    if (nameDialog)
        nameDialog(name);
    const std::optional<std::string> typed = name.setName();
    if (!typed || !m_pDrillSessionFiles->duplicateDrillAtIndex(m_drill, *typed))
        return false;
    m_changed = true;
    selectDrillByStoredName(drillNameForStorage(*typed));
    return true;
}

bool DrillEditorModel::removeDrill()
{
    if (!drillCommandsEnabled() || !m_pDrillSessionFiles->removeDrillAtIndex(m_drill))
        return false;
    m_changed = true;
    // The drill after it takes its row; after the last, the one before.
    selectDrill(std::min(m_drill, drillList().count() - 1));
    return true;
}

bool DrillEditorModel::addSession()
{
    if (!drillCommandsEnabled())
        return false;
    DrillSession s;
    // A shown session is copied whole, speed settings included. Only a drill with no sessions
    // builds one from the chosen names.
    if (const DrillSession* shown = session())
        s = *shown;
    else if (!chosenNames(s))
        return false;
    if (!m_pDrillSessionFiles->addSession(s, m_drill))
        return false;
    m_changed = true;
    // The appended session is the last one.
    m_session = drillList().drillAtIndex(m_drill)->sessions.size() - 1;
    showSession();
    return true;
}

bool DrillEditorModel::removeSession()
{
    if (!drillCommandsEnabled())
        return false;
    const Drill* d = drillList().drillAtIndex(m_drill);
    // A drill with fewer than two sessions is refused with a warning, so no drill is left without
    // a session.
    if (d->sessions.size() < 2) {
        QorAlert::message(MessageTables::localizedString("DrillSessionErr", table::kError), kAlertOK,
                          kSeverityWarning);
        return false;
    }
    if (!m_pDrillSessionFiles->removeSessionIndex(m_session, m_drill))
        return false;
    m_changed = true;
    // The size is read after the removal, so removing the last session selects the new last one.
    m_session = std::min<int>(m_session, static_cast<int>(d->sessions.size()) - 1);
    showSession();
    return true;
}

bool DrillEditorModel::save()
{
    // On failure m_changed stays true, so close() asks again.
    if (m_pDrillSessionFiles->saveToFile()) {
        m_changed = false;
        return true;
    }
    QorAlert::message(localizedFormat("DrillSetNotSaved", table::kError, {m_setName}), kAlertOK,
                      kSeverityWarning);
    return false;
}

bool DrillEditorModel::ok()
{
    // Nothing to save counts as success.
    if (m_bReadonly || !m_changed)
        return true;
    return save();
}

bool DrillEditorModel::close()
{
    if (m_bReadonly || !m_changed)
        return true;
    // Answer 1 (Yes) saves and answer 2 (No) drops the changes; any other answer keeps the editor
    // open.
    switch (QorAlert::question(MessageTables::localizedString("SaveChanges", table::kDisplay),
                               kAlertYesNoCancel)) {
    case 1:
        return save();
    case 2:
        return true;
    default:
        return false;
    }
}

}  // namespace qor
