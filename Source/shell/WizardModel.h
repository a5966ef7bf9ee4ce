#pragma once
// The launcher's rules: which of its four pages a reader may open, the
// page it opens on, the expert page's check box, the administrator's task
// table and the tasks it starts, the base-reading-speed line, and what is
// kept when it closes. WizardPanel (shell/ui) is its Qt face.
//
// Every feature is started the one way: the launcher hides, posts the
// feature's task code ("PerformMenuTaskNotification" or
// "PerformAdminTaskNotification"), and comes back when the post returns,
// that is when the feature's own panels have closed. The base-reading-speed
// line is read again after every task, as any test, a change of results or
// of the site's requirements can change it.
//
// The course page belongs to the course subsystem; the launcher only shows
// it, through the factory in WizardHooks (shell/ui/WizardPanel.h); the
// course subsystem makes the page (course/ui/CoursePage.h).

#include "shell/AdminTaskList.h"
#include "shell/TaskDispatcher.h"

#include <string>
#include <string_view>

namespace qor {

class NotificationBus;

// The pages, by the labels that are also their identifiers and what
// "TabLabel" stores.
namespace wizardpage {
inline constexpr std::string_view kCourse = "Course Mode";
inline constexpr std::string_view kMenu = "Menu Mode";
inline constexpr std::string_view kExpert = "Expert Mode";
inline constexpr std::string_view kAdmin = "Admin";
}  // namespace wizardpage

// The reader's preference keys the launcher and the tip of the day use.
namespace wizardkey {
inline constexpr std::string_view kTabLabel = "TabLabel";          // string, default "Course Mode"
inline constexpr std::string_view kLastAdminMode = "LastAdminMode";  // int, default 0
inline constexpr std::string_view kWizardScreen = "WizardScreen";  // BOOL, default YES
inline constexpr std::string_view kMenuSound = "MenuSound";        // BOOL, default YES
inline constexpr std::string_view kTipNumber = "TipNumber";        // int, default 1
inline constexpr std::string_view kTipStartup = "TipStartup";      // BOOL, default YES
}  // namespace wizardkey

// The site's switches that close parts of the launcher to readers.
struct WizardLockouts {
    bool wizardScreen = false;  // readers cannot switch the launcher off at logon
    bool menuMode = false;      // the menu page is the administrator's only
    bool expertMode = false;    // the expert page is the administrator's only
};

// What the launcher reads and keeps: the edition, the reader, the site's
// switches, the reader's preferences (a key missing from them reads as its
// default) and the reader's base reading speed.
class WizardSettings {
public:
    virtual ~WizardSettings() = default;
    virtual int edition() const = 0;
    virtual std::string userName() const = 0;
    virtual bool isAdmin() const = 0;
    virtual WizardLockouts lockouts() const = 0;
    // Words per minute; 0 while the reader has none.
    virtual int baseReadingSpeed() const = 0;

    virtual std::string stringValue(std::string_view key) const = 0;
    virtual int intValue(std::string_view key) const = 0;
    virtual bool boolValue(std::string_view key) const = 0;
    virtual void setStringValue(std::string_view key, const std::string& value) = 0;
    virtual void setIntValue(std::string_view key, int value) = 0;
    virtual void setBoolValue(std::string_view key, bool value) = 0;
};

// The launcher's window, as far as the rules move it.
class WizardWindow {
public:
    virtual ~WizardWindow() = default;
    // Out of the way while a task's panels run, and back to the front after.
    virtual void hideForTask() = 0;
    virtual void showAfterTask() = 0;
};

// Whether a reader may open a page. `refusalKey` (table "Error") says why
// not; it is empty when the page is allowed, and for a label that names no
// page.
struct PageDecision {
    bool allowed = false;
    std::string_view refusalKey;
};
PageDecision pageRule(int edition, std::string_view page, bool isAdmin, const WizardLockouts& lockouts);

// True for the four labels.
bool isWizardPage(std::string_view label);

// The base-reading-speed line of the course and menu pages.
std::string personalBrsLine(int wordsPerMinute);

// The launcher's picture by edition (the single-reader one outside 1-4).
std::string wizardPictureName(int edition);

class WizardModel {
public:
    WizardModel(WizardSettings& settings, WizardWindow& window, NotificationBus& bus);

    // Prepares an opening; `coursePage` opens on the course page whatever
    // page the reader was on last.
    void open(bool coursePage);
    // True once a quit button has closed the launcher.
    bool didQuit() const { return m_quit; }

    std::string title() const;
    // "Logoff" (Command-L) where readers log on; the single-reader edition
    // keeps "Quit".
    std::string quitTitle() const;
    bool quitLogsOff() const;

    // The selected page, and whether the page view follows the mouse from
    // the opening (a menu or expert page reopened).
    const std::string& page() const { return m_page; }
    bool trackingFromOpening() const { return m_tracking; }
    // A page the reader chose: false, after saying why, when it is closed
    // to them; the page shown stays.
    bool choosePage(std::string_view label);

    // The expert page's check box: checked means straight to the reading
    // window after the next logon. Under the site's lockout the change is
    // refused and the box springs back.
    bool expertChecked() const { return m_expertChecked; }
    void expertCheckClicked(bool checked);

    // The administrator's task table.
    const AdminTaskList& tasks() const { return *m_tasks; }
    int adminRow() const { return m_adminRow; }
    // The description shown under the table: a "Wizard" table key, or empty.
    const std::string& adminMessageKey() const { return m_adminMessageKey; }
    std::string adminMessage() const;
    // Selecting a row shows its description; false (nothing changes) for a
    // row outside the table.
    bool selectAdminRow(int row);
    void clearAdminSelection() { m_adminRow = -1; }
    // The perform button and a double click: the selected task, or a word
    // that a heading is not a task.
    void performAdminTask();

    // The menu page's items, 0 to 9: their task codes (100 to 109).
    void performMenuItem(int item);
    // Any task through the launcher: hidden, posted, back.
    void runTask(Task task);

    const std::string& brsLine() const { return m_brsLine; }
    void refreshBrsLine();

    // The two ways out. Both keep the page and the task row.
    void quit();
    void enterReadingWindow();

private:
    void arriveAt(std::string_view label);
    void cleanup();

    WizardSettings& m_settings;
    WizardWindow& m_window;
    NotificationBus& m_bus;
    const AdminTaskList* m_tasks;
    std::string m_page{wizardpage::kCourse};
    bool m_tracking = false;
    bool m_quit = false;
    bool m_expertChecked = false;
    int m_adminRow = -1;
    std::string m_adminMessageKey;
    std::string m_brsLine;
};

}  // namespace qor
