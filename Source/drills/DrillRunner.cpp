/*
 * Runs drills and supplies the two panels that choose them. performDrill and performWarmupDrill
 * hide the reading window and loop: check the base reading speed, ask the host for a drill, then
 * run one pass through runDrillPass. runDrillPass calls runSession for each session in order.
 * runSession either flashes a picture sequence, or shows the session panel, fetches a text and a
 * speed, and flashes the text. DrillListChoice holds one set's drill list and the selected row;
 * DrillChooser and WarmupChooser pick the set from the catalogue, call loadSet, and record what
 * begin took in the prefs.
 */
#include "drills/DrillRunner.h"

#include "base/Encoding.h"
#include "display/StandardOptions.h"
#include "sets/SetKinds.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "text/QorFile.h"
#include "users/CurrentPrefs.h"

#include <memory>

namespace qor {

// --- running ---------------------------------------------------------------------------------

OptionsRecord drillPictureOptions()
{
    OptionsRecord o;
    StandardOptions::defaultWindowOptions(o);
    // The frame size is set after the defaults, so it wins over whatever size the defaults carry.
    o.windowWidth = kPictureFrameWidth;
    o.windowHeight = kPictureFrameHeight;
    return o;
}

void DrillRunner::performDrill()
{
    m_host.hideReadingWindow();
    for (;;) {
        // The speed is read again before every chooser run. When it is zero or below, the command
        // ends before any chooser is shown, whatever the reader answers about the test.
        int brs = m_host.currentBRS();
        if (brs <= 0) {
            if (m_host.askTakeSelfPacedTest())
                m_host.startSelfPacedTest();
            break;
        }
        ChosenDrill chosen;
        if (!m_host.chooseDrill(chosen))
            break;
        // The pass result is dropped on purpose: a pass that ended early (aborted, missing text,
        // refused speed) still goes back to the chooser.
        runDrill(chosen, brs);
    }
    // Every way out of the loop is a break, so the window is restored on each path.
    m_host.restoreReadingWindow();
}

void DrillRunner::performWarmupDrill()
{
    m_host.hideReadingWindow();
    for (;;) {
        ChosenDrill chosen;
        if (!m_host.chooseWarmupDrill(chosen))
            break;
        // The set name is overwritten whatever the chooser gave, so session panels always show the
        // warm-up set. The clipboard is switched off so that picture sessions are recognised and
        // texts come from files.
        chosen.setName = kWarmupDrillSet;
        chosen.useClipboard = false;
        // Only text sessions need the base reading speed.
        bool needsBrs = false;
        // needsBrs becomes true as soon as one session is not a picture sequence. Each session's
        // names are checked with the host.
        for (const DrillSession& s : chosen.drill.sessions)
            needsBrs = needsBrs || !isPictureSession(s);
        int brs = m_host.currentBRS();
        // For example, two picture sessions with a speed of 0 still run. A picture then a text
        // with a speed of 0 asks about the test and ends, without showing the picture.
        if (needsBrs && brs <= 0) {
            if (m_host.askTakeSelfPacedTest())
                m_host.startSelfPacedTest();
            break;
        }
        // brs may be 0 here when every session is a picture. The picture branch of runSession
        // never reads it.
        runDrill(chosen, brs);
    }
    m_host.restoreReadingWindow();
}

DrillPass DrillRunner::runDrillPass(const ChosenDrill& chosen, int brs)
{
    DrillPass pass;
    // A drill with no sessions gives an empty pass that did not end early.
    for (int i = 0; i < static_cast<int>(chosen.drill.sessions.size()); ++i) {
        bool shown = false, canceled = false;
        const bool goOn = runSession(chosen, i, brs, shown, canceled);
        // shown is set only when a flash ran. lastCanceled is overwritten by each shown run, so
        // {cancelled, not cancelled} ends with false.
        if (shown) {
            ++pass.sessionsRun;
            pass.lastCanceled = canceled;
        }
        // A session that returns false never sets shown, so sessionsRun counts only the sessions
        // before the one that stopped the pass.
        if (!goOn) {
            pass.endedEarly = true;
            break;
        }
    }
    return pass;
}

bool DrillRunner::isPictureSession(const DrillSession& session)
{
    // Session names are stored in Mac Roman, but the host takes UTF-8.
    return m_host.isPictureSequence(macRomanToUtf8(session.textSet), macRomanToUtf8(session.text));
}

bool DrillRunner::runSession(const ChosenDrill& chosen, int index, int brs, bool& shown, bool& canceled)
{
    const DrillSession& session = chosen.drill.sessions[static_cast<size_t>(index)];
    const std::string textSet = macRomanToUtf8(session.textSet);
    const std::string textName = macRomanToUtf8(session.text);
    // The caption uses the UTF-8 names, and picture and text runs share it.
    const std::string caption = formatMessage("Drill Text Set: %s, Drill Text: %s", {textSet, textName});

    // With the clipboard on, even a picture session flashes the clipboard text. A picture session
    // gets no panel and always returns true, so it can never end a pass.
    if (!chosen.useClipboard && isPictureSession(session)) {
        canceled = m_host.flashPictures(textSet, textName, caption, m_host.pictureOptions());
        shown = true;
        return true;
    }
    bool useOverride = false;
    // The panel comes before the text is read, so an abort there ends the pass without reading
    // anything. Session numbers shown are 1-based.
    if (!m_host.showSessionInfo(chosen.drill, index + 1, chosen.setName, useOverride))
        return false;

    TextBuffer text;
    if (chosen.useClipboard) {
        std::string utf8;
        if (!m_host.clipboardText(utf8))
            return false;
        // A zero-filled block of the text's size, cleaned as a reading
        // text (at signs kept); the text is what the cleaning left.
        text = TextBuffer::fromBytes(utf8, TextEncoding::Utf8);
        if (!text)
            return false;
        // cleanData works in place and returns the length that remains. The buffer is cut to that
        // length.
        text.setSize(QorFile::cleanData(text.data(), text.size(), false));
    } else if (!m_host.readDrillText(textSet, textName, text)) {
        return false;
    }
    if (!text || text.size() <= 0 || text.view().find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // The reader's file was read (or the clipboard's text taken) but
        // holds nothing to flash.
        if (text && !chosen.useClipboard)
            m_host.showMessage("DrillTextEmpty");
        return false;
    }

    OptionsRecord options =
        m_host.optionsFor(macRomanToUtf8(session.optionSet), macRomanToUtf8(session.option));
    DrillOverride settings;
    // The override values are fetched only when the reader chose them on the panel. Otherwise
    // resolveDrillSpeed gets null.
    if (useOverride)
        settings = m_host.overrideSettings();
    std::optional<ResolvedSpeed> speed = resolveDrillSpeed(session, options, brs, useOverride ? &settings : nullptr);
    if (!speed) {
        m_host.showMessage("DrillSpeedInvalid");
        return false;
    }
    // The text is moved into the flashing panel. applyDrillSpeed builds the options the run uses
    // from the session's options and the resolved speed.
    canceled = m_host.flashText(std::move(text), caption, applyDrillSpeed(options, *speed));
    shown = true;
    return true;
}

// --- choosing --------------------------------------------------------------------------------

namespace {

int lastDrillRow(const DrillSessionFilesList& list, const std::string& lastUtf8)
{
    // No remembered name selects the first row. Otherwise the name is looked up in Mac Roman, and
    // rowAfterLast picks from that index and the row count.
    if (lastUtf8.empty())
        return 0;
    return rowAfterLast(list.indexOfEqualString(utf8ToMacRomanLossy(lastUtf8)), list.count());
}

}  // namespace

DrillListChoice::DrillListChoice(CurrentPrefs& prefs, std::string external)
    : m_prefs(prefs), m_external(external.empty() ? ObjUtils::externalPath() : std::move(external))
{
}

void DrillListChoice::loadSet(const std::string& setName, const char* lastDrillKey)
{
    // Any earlier list is replaced. An empty set leaves the selection at -1, so canBegin is false.
    m_list = std::make_unique<DrillSessionFilesList>(setName, m_external);
    if (m_list->count() == 0)
        m_selected = -1;
    else
        m_selected = lastDrillKey ? lastDrillRow(*m_list, m_prefs.stringValue(lastDrillKey)) : 0;
}

std::vector<std::string> DrillListChoice::drillNames() const
{
    std::vector<std::string> out;
    // With no set loaded (for example, a chooser that found no sets) the list of names is empty.
    if (!m_list)
        return out;
    for (const Drill& d : m_list->drills())
        out.push_back(macRomanToUtf8(d.name));
    return out;
}

void DrillListChoice::selectDrill(int row)
{
    // Rows out of range are ignored, and the selection stays as it was.
    if (m_list && row >= 0 && row < m_list->count())
        m_selected = row;
}

bool DrillListChoice::canBegin() const
{
    return m_list && m_selected >= 0 && m_selected < m_list->count();
}

std::string DrillListChoice::emptyText() const
{
    return canBegin() ? std::string() : MessageTables::localizedString("NoDrillsToRun", table::kError);
}

bool DrillListChoice::take(ChosenDrill& out, const std::string& setName, const char* lastDrillKey)
{
    if (!canBegin())
        return false;
    // The drill is copied, so the chooser can be destroyed after begin. useClipboard is cleared
    // here; DrillChooser::begin sets it afterwards.
    out.drill = *m_list->drillAtIndex(m_selected);
    out.setName = setName;
    out.useClipboard = false;
    // setStringValue takes the value first and the key second.
    m_prefs.setStringValue(macRomanToUtf8(out.drill.name), lastDrillKey);
    return true;
}

DrillChooser::DrillChooser(CurrentPrefs& prefs, std::string external) : DrillListChoice(prefs, std::move(external))
{
    DrillSessionSets catalogue(externalFolder());
    for (int i = 0; i < catalogue.count(); ++i)
        if (!equalIgnoringCase(catalogue.getStringAtIndex(i), kWarmupDrillSet))
            m_sets.push_back(catalogue.getStringAtIndex(i));
    if (m_sets.empty())
        return;
    m_currentSet = 0;
    const std::string last = prefs.stringValue("LastDrillSet");
    // The remembered set is matched ignoring case, so "SPEED" finds "Speed". With no match, the
    // first set stays current.
    for (size_t i = 0; i < m_sets.size(); ++i)
        if (!last.empty() && equalIgnoringCase(m_sets[i], last))
            m_currentSet = static_cast<int>(i);
    loadSet(m_sets[static_cast<size_t>(m_currentSet)], "LastDrill");
}

void DrillChooser::selectSet(int index)
{
    if (index < 0 || index >= static_cast<int>(m_sets.size()) || index == m_currentSet)
        return;
    m_currentSet = index;
    // A null key selects the first drill of the new set. Choosing the set already shown returns
    // early and keeps the selection.
    loadSet(m_sets[static_cast<size_t>(index)], nullptr);
}

bool DrillChooser::setUseClipboard(bool on, const Clipboard* clipboard)
{
    // A null clipboard counts the same as one with no text. Switching off is always accepted.
    if (on && !(clipboard && clipboard->hasText())) {
        QorAlert::message(MessageTables::localizedString("ClipboardEmpty", table::kError), kAlertOK,
                          kSeverityInformational);
        on = false;
    }
    m_useClipboard = on;
    return m_useClipboard;
}

bool DrillChooser::begin(ChosenDrill& out)
{
    // canBegin is checked first because, with no sets, m_currentSet is -1 and m_sets cannot be
    // indexed.
    if (!canBegin() || !take(out, m_sets[static_cast<size_t>(m_currentSet)], "LastDrill"))
        return false;
    out.useClipboard = m_useClipboard;
    // The set is stored only after take has stored the drill. A refused begin stores neither.
    prefs().setStringValue(out.setName, "LastDrillSet");
    return true;
}

WarmupChooser::WarmupChooser(CurrentPrefs& prefs, std::string external) : DrillListChoice(prefs, std::move(external))
{
    DrillSessionSets catalogue(externalFolder());
    std::optional<std::string> warmup = catalogue.realName(kWarmupDrillSet);
    if (!warmup) {
        QorAlert::message(MessageTables::localizedString("WarmupDrillNotFoundErr", table::kError), kAlertOK,
                          kSeverityWarning);
        // With an empty catalogue, m_setName stays empty and no list is loaded, so begin and
        // canBegin return false.
        if (catalogue.count() == 0)
            return;
        warmup = catalogue.getStringAtIndex(0);
    }
    m_setName = *warmup;
    loadSet(m_setName, "LastWarmupDrill");
}

bool WarmupChooser::begin(ChosenDrill& out)
{
    return take(out, m_setName, "LastWarmupDrill");
}

}  // namespace qor
