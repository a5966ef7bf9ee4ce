/*
 * Decides page access with pageRule(), which open() and choosePage() both consult. It also keeps
 * the launcher's state: the current page, the admin row and its description, the expert box and
 * the reading-speed line. Tasks leave through runTask(), which hides the window around a
 * TaskDispatcher post on the bus. Preferences are read in open() and written back only by
 * cleanup(), through quit() or enterReadingWindow(). The one exception is the expert box, which
 * stores its change at once.
 */
#include "shell/WizardModel.h"

#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/QorAlert.h"

namespace qor {

namespace {

void tell(std::string_view key)
{
    QorAlert::message(MessageTables::localizedString(key, table::kError), kAlertOK, kSeverityInformational);
}

constexpr PageDecision kAllowed = {true, {}};
// kNoSuchPage carries no key, so choosePage refuses an unknown label without an alert.
constexpr PageDecision kNoSuchPage = {false, {}};
constexpr PageDecision kLockedForReaders = {false, "AdminLockedAccess"};
constexpr PageDecision kAdministratorOnly = {false, "AdminOnlyAccess"};

}  // namespace

bool isWizardPage(std::string_view label)
{
    return label == wizardpage::kCourse || label == wizardpage::kMenu || label == wizardpage::kExpert ||
           label == wizardpage::kAdmin;
}

PageDecision pageRule(int edition, std::string_view page, bool isAdmin, const WizardLockouts& lockouts)
{
    if (!isWizardPage(page))
        return kNoSuchPage;
    // The single reader of the home edition is their own administrator.
    if (edition == 1)
        return kAllowed;
    // The lock check comes before the admin-only check. In edition 2 with menuMode on, a reader
    // asking for the menu page gets "AdminLockedAccess", while an administrator passes both
    // checks.
    const bool locked = (page == wizardpage::kMenu && lockouts.menuMode) ||
                        (page == wizardpage::kExpert && lockouts.expertMode);
    if (locked && !isAdmin)
        return kLockedForReaders;
    if (page == wizardpage::kAdmin && !isAdmin)
        return kAdministratorOnly;
    return kAllowed;
}

std::string personalBrsLine(int wordsPerMinute)
{
    // 0 stands for no speed yet; otherwise 250, for example, gives "...: 250 Words Per Minute."
    if (wordsPerMinute == 0)
        return "Your current Personal Base Reading Speed is: Undefined";
    return formatMessage("Your current Personal Base Reading Speed is: %d Words Per Minute.", {wordsPerMinute});
}

std::string wizardPictureName(int edition)
{
    switch (edition) {
    case 2: return "qst_wizard.png";
    case 3: return "qsx_wizard.png";
    case 4: return "qcm_wizard.png";
    default: return "qhm_wizard.png";
    }
}

WizardModel::WizardModel(WizardSettings& settings, WizardWindow& window, NotificationBus& bus)
    : m_settings(settings), m_window(window), m_bus(bus), m_tasks(&adminTaskList(settings.edition()))
{
}

std::string WizardModel::title() const
{
    if (m_settings.edition() == 1)
        return "Wizard";
    return formatMessage("Wizard (User - %@)", {m_settings.userName()});
}

bool WizardModel::quitLogsOff() const
{
    return m_settings.edition() != 1;
}

std::string WizardModel::quitTitle() const
{
    return quitLogsOff() ? "Logoff" : "Quit";
}

void WizardModel::open(bool coursePage)
{
    m_quit = false;
    m_tasks = &adminTaskList(m_settings.edition());
    const WizardLockouts lockouts = m_settings.lockouts();
    // The box is the inverse of the stored WizardScreen key, and it shows unchecked whenever the
    // site locks it, whatever is stored.
    m_expertChecked = !lockouts.wizardScreen && !m_settings.boolValue(wizardkey::kWizardScreen);
    refreshBrsLine();

    m_tracking = false;
    std::string label = coursePage ? std::string(wizardpage::kCourse) : m_settings.stringValue(wizardkey::kTabLabel);
    // A page closed to the reader since (or a label that names none) opens
    // the course page, without a word.
    if (!pageRule(m_settings.edition(), label, m_settings.isAdmin(), lockouts).allowed)
        label = wizardpage::kCourse;
    // Tracking is decided from the label after any fallback, so a refused menu page that reopens
    // on the course page does not track.
    m_tracking = label == wizardpage::kMenu || label == wizardpage::kExpert;
    arriveAt(label);

    // The row kept from the last opening; one outside the table (-1 was
    // kept when nothing was selected) changes nothing.
    selectAdminRow(m_settings.intValue(wizardkey::kLastAdminMode));
}

bool WizardModel::choosePage(std::string_view label)
{
    const PageDecision d = pageRule(m_settings.edition(), label, m_settings.isAdmin(), m_settings.lockouts());
    if (!d.allowed) {
        // A refusal with no key (an unknown label) returns false without an alert.
        if (!d.refusalKey.empty())
            tell(d.refusalKey);
        return false;
    }
    arriveAt(label);
    return true;
}

void WizardModel::arriveAt(std::string_view label)
{
    m_page = std::string(label);
    // Only the course and menu pages show the reading-speed line, so only they refresh it.
    if (label == wizardpage::kCourse || label == wizardpage::kMenu)
        refreshBrsLine();
}

void WizardModel::expertCheckClicked(bool checked)
{
    if (m_settings.lockouts().wizardScreen) {
        tell("MiscFeature");
        // Setting the box opposite to the click puts it back where it was, and WizardScreen is
        // left untouched.
        m_expertChecked = !checked;
        return;
    }
    m_expertChecked = checked;
    // The value is stored inverted: checking the box writes false.
    m_settings.setBoolValue(wizardkey::kWizardScreen, !checked);
}

std::string WizardModel::adminMessage() const
{
    return m_adminMessageKey.empty() ? std::string() : MessageTables::localizedString(m_adminMessageKey, table::kWizard);
}

bool WizardModel::selectAdminRow(int row)
{
    // A rejected row leaves the previous row and description as they were, including after open()
    // passes a stored -1.
    if (row < 0 || row >= static_cast<int>(m_tasks->size()))
        return false;
    m_adminRow = row;
    m_adminMessageKey = (*m_tasks)[static_cast<size_t>(row)].wizardKey;
    return true;
}

void WizardModel::performAdminTask()
{
    // With no row selected (-1 on a fresh model or after clearAdminSelection), the perform button
    // does nothing.
    if (m_adminRow < 0 || m_adminRow >= static_cast<int>(m_tasks->size()))
        return;
    const AdminTaskEntry& entry = (*m_tasks)[static_cast<size_t>(m_adminRow)];
    if (entry.heading) {
        tell("AdminHeadingError");
        return;
    }
    runTask({TaskKind::Admin, entry.code});
}

void WizardModel::performMenuItem(int item)
{
    // Items map in order onto the menu codes: item 3 becomes task::kFirst + 3, and anything that
    // would pass task::kLast is dropped.
    if (item < 0 || item > task::kLast - task::kFirst)
        return;
    runTask({TaskKind::Menu, task::kFirst + item});
}

void WizardModel::runTask(Task task)
{
    // The window is hidden before the post starts the task's panels. The line is refreshed last,
    // so it picks up any speed the task changed.
    m_window.hideForTask();
    TaskDispatcher::post(task, m_bus);
    m_window.showAfterTask();
    refreshBrsLine();
}

void WizardModel::refreshBrsLine()
{
    m_brsLine = personalBrsLine(m_settings.baseReadingSpeed());
}

void WizardModel::quit()
{
    // Only quit() sets m_quit. enterReadingWindow() saves the same state but leaves didQuit()
    // false.
    m_quit = true;
    cleanup();
}

void WizardModel::enterReadingWindow()
{
    cleanup();
}

void WizardModel::cleanup()
{
    m_settings.setStringValue(wizardkey::kTabLabel, m_page);
    // -1 is stored when no row is selected, and the next open() ignores it through
    // selectAdminRow's range check.
    m_settings.setIntValue(wizardkey::kLastAdminMode, m_adminRow);
}

}  // namespace qor
