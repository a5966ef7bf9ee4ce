/*
 * Carries out DrillRunner's host calls on screen. Each override either opens a modal panel (the
 * drill choosers, the session panel or an alert), reads a store (prefs, admin, site options, the
 * external drill folder or the clipboard), or runs the flashing panel. currentBRS caches the
 * reader's BRS in m_brs, and showSessionInfo passes that cached value on, so the session panel
 * shows whatever BRS was last read. hideReadingWindow records whether the window was visible, and
 * restoreReadingWindow shows it again only in that case. The two commands at the end build a new
 * host and runner for each call.
 */
#include "drills/ui/QtDrillRunnerHost.h"

#include "base/Clock.h"
#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "drills/DrillFiles.h"
#include "drills/DrillSessionInfo.h"
#include "drills/ui/DrillPanels.h"
#include "sets/CustomOptionsFiles.h"
#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "shell/TaskDispatcher.h"
#include "tests/ui/TimedScreenTestPanel.h"
#include "text/DispImg.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <QTimer>
#include <QWidget>

namespace qor {

QWidget* QtDrillRunnerHost::parent() const
{
    // Panels use the reading window as their parent only while it is visible. Once
    // hideReadingWindow has hidden it, they get a null parent and open as top-level windows.
    return m.window && m.window->isVisible() ? m.window : nullptr;
}

int QtDrillRunnerHost::currentBRS()
{
    // Kept in m_brs so that showSessionInfo can reuse this value without asking the admin again.
    m_brs = m.admin.getCurrentBRS();
    return m_brs;
}

bool QtDrillRunnerHost::askTakeSelfPacedTest()
{
    // Any answer other than button 1 counts as declining the test.
    return QorAlert::question(MessageTables::localizedString("TestNotTaken", table::kDisplay), kAlertYesNo)
           == 1;  // Yes
}

void QtDrillRunnerHost::startSelfPacedTest()
{
    // After the drill command has ended and the reading window is back.
    NotificationBus* bus = &m.bus;
    // A zero-delay timer defers the post until control is back in the event loop, which is after
    // the drill command has returned. The bus pointer is captured instead of `this` because the
    // host lives on run()'s stack and is gone by then.
    QTimer::singleShot(0, [bus] { TaskDispatcher::post({TaskKind::Menu, task::kSelfPacedTest}, *bus); });
}

bool QtDrillRunnerHost::chooseDrill(ChosenDrill& out)
{
    return runSelectDrillPanel(parent(), out, m.prefs);
}

bool QtDrillRunnerHost::chooseWarmupDrill(ChosenDrill& out)
{
    return runSelectWarmupDrillPanel(parent(), out, m.prefs);
}

bool QtDrillRunnerHost::showSessionInfo(const Drill& drill, int sessionNumber, const std::string& setName,
                                        bool& useOverride)
{
    // Any nonzero allowManualOverride in the site options lets the panel offer the override, and
    // zero does not.
    const bool allowed = m.site.miscValues().allowManualOverride != 0;
    // m_brs is whatever currentBRS last read. It stays 0 if currentBRS was never called on this
    // host.
    return runDrillSessionInfoPanel(parent(), drill, sessionNumber, setName, m_brs, allowed, useOverride,
                                    std::nullopt, m.prefs);
}

DrillOverride QtDrillRunnerHost::overrideSettings()
{
    return readDrillOverride(m.prefs);
}

bool QtDrillRunnerHost::clipboardText(std::string& utf8)
{
    const Clipboard* clipboard = platform().clipboard;
    // A missing platform clipboard and an empty clipboard both give false, and in both cases
    // `utf8` is left untouched.
    std::optional<std::string> text = clipboard ? clipboard->text() : std::nullopt;
    if (!text || text->empty())
        return false;
    utf8 = std::move(*text);
    return true;
}

bool QtDrillRunnerHost::readDrillText(const std::string& textSet, const std::string& text, TextBuffer& out)
{
    // `out` is overwritten even when the read fails, and a null buffer means failure.
    out = DrillFiles::getDrillTextBySetName(m.externalFolder, textSet, text);
    return !out.isNull();
}

bool QtDrillRunnerHost::isPictureSequence(const std::string& textSet, const std::string& text)
{
    return isGraphicsFileFromSet(m.externalFolder, textSet, text);
}

OptionsRecord QtDrillRunnerHost::optionsFor(const std::string& optionSet, const std::string& option)
{
    OptionFileRec rec;
    // When the set or the option can't be found, the standard window options are returned instead,
    // so the runner gets usable values rather than an empty record.
    if (CustomOptionsFiles(m.externalFolder).getOptions(rec, optionSet, option))
        return rec.options;
    OptionsRecord standard;
    StandardOptions::defaultWindowOptions(standard);
    return standard;
}

bool QtDrillRunnerHost::flashText(TextBuffer text, const std::string& caption, const OptionsRecord& options)
{
    // The callback runs synchronously inside flash, so capturing the parameter by reference and
    // moving from it there is valid.
    return flash([&text](TimedScreenTestPanel& panel) { panel.setText(std::move(text)); }, caption, options);
}

bool QtDrillRunnerHost::flashPictures(const std::string& textSet, const std::string& text,
                                      const std::string& caption, const OptionsRecord& options)
{
    return flash([&](TimedScreenTestPanel& panel) { panel.setGraphicsFromSet(textSet, text); }, caption, options);
}

bool QtDrillRunnerHost::flash(const std::function<void(TimedScreenTestPanel&)>& load, const std::string& caption,
                              const OptionsRecord& options)
{
    // The panel lives on the stack. Text, caption, options and banner are all loaded before run
    // starts the timed display. exec then keeps the panel modal until it closes, and only after
    // that is canceled() read.
    TimedScreenTestPanel panel(m.clock, m.options, parent());
    panel.initialize(m.admin);
    load(panel);
    panel.setStory(caption, false);
    panel.setTestOptions(options);
    panel.setBanner(false);
    panel.show();
    panel.run();
    panel.exec();
    return panel.canceled();
}

void QtDrillRunnerHost::showMessage(const std::string& errorKey)
{
    QorAlert::message(MessageTables::localizedString(errorKey, table::kError), kAlertOK, kSeverityWarning);
}

void QtDrillRunnerHost::hideReadingWindow()
{
    // Remembers the window's visibility so that restoreReadingWindow won't show a window that was
    // already hidden before the drill.
    m_wasVisible = m.window && m.window->isVisible();
    if (m_wasVisible)
        m.window->hide();
}

void QtDrillRunnerHost::restoreReadingWindow()
{
    if (!m_wasVisible)
        return;
    // raise and activateWindow bring the window back to the front and return focus to it after the
    // modal panels close.
    m.window->show();
    m.window->raise();
    m.window->activateWindow();
}

namespace {

void run(const DrillCommandContext& context, void (DrillRunner::*command)())
{
    // Each command gets a fresh host over the process-wide singletons. A context without a bus
    // falls back to the global NotificationBus.
    QtDrillRunnerHost host({context.window, SystemClock::instance(), QorAdmin::instance(), CurrentPrefs::instance(),
                            CurrentOptions::instance(), GlobalOptions::instance(),
                            context.bus ? *context.bus : NotificationBus::instance(), ObjUtils::externalPath()});
    DrillRunner runner(host);
    (runner.*command)();
}

}  // namespace

// Both commands share run() and differ only in the DrillRunner member they invoke.
void performWarmupDrill(const DrillCommandContext& context)
{
    run(context, &DrillRunner::performWarmupDrill);
}

void performDrill(const DrillCommandContext& context)
{
    run(context, &DrillRunner::performDrill);
}

}  // namespace qor
