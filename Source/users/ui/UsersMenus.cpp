/*
 * Wires the readers' administration into the application shell. registerCommands binds each admin
 * task code to a function that runs its panel modally over the main window, using the panels'
 * default QorAdmin and GlobalOptions instances. addMenuEntries adds matching entries to two
 * Readers menu sections that name only the task codes, so a menu choice reaches its panel through
 * the dispatcher binding. It also adds a Preferences command, which builds its hooks afresh each
 * time it runs.
 */
#include "users/ui/UsersMenus.h"

#include "shell/NotificationBus.h"
#include "shell/Notifications.h"

#include <QMenu>

namespace qor {

void UsersMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    // The window pointer is captured by value here, so each panel opens over the window app.window
    // held at registration.
    QWidget* w = app.window;
    tasks.setCommand({TaskKind::Admin, admintask::kAddUsers}, [w] { runAddUserPanel(w); });
    tasks.setCommand({TaskKind::Admin, admintask::kAssignUsersToClasses}, [w] { runAddToClassesPanel(w); });
    tasks.setCommand({TaskKind::Admin, admintask::kRemoveUsers}, [w] { runRemoveUserPanel(w); });
    tasks.setCommand({TaskKind::Admin, admintask::kRemovePassword}, [w] { runRemoveUserPasswordPanel(w); });
    tasks.setCommand({TaskKind::Admin, admintask::kUserLogons}, [w] { runViewLogonsPanel(w); });
    tasks.setCommand({TaskKind::Admin, admintask::kSetBaseReadingSpeedOptions},
                     [w] { runBaseReadingSpeedPanel(w); });
    tasks.setCommand({TaskKind::Admin, admintask::kMiscellaneousOptions},
                     [w] { runMiscellaneousOptionsPanel(w); });
}

void UsersMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    // The readers' administration, in the order of the launcher's task list.
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("Add Users..."), {TaskKind::Admin, admintask::kAddUsers});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("Assign Users to Classes..."),
                  {TaskKind::Admin, admintask::kAssignUsersToClasses});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("Remove Users..."),
                  {TaskKind::Admin, admintask::kRemoveUsers});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("Remove User Password..."),
                  {TaskKind::Admin, admintask::kRemovePassword});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("View Logons..."),
                  {TaskKind::Admin, admintask::kUserLogons});
    menus.addTask(MenuSection::ReadersSite, QMenu::tr("Base Reading Speed Settings..."),
                  {TaskKind::Admin, admintask::kSetBaseReadingSpeedOptions});
    menus.addTask(MenuSection::ReadersSite, QMenu::tr("Miscellaneous Settings..."),
                  {TaskKind::Admin, admintask::kMiscellaneousOptions});

    QWidget* w = app.window;
    // Falls back to the process-wide bus when the application context supplies none; the bus must
    // outlive the menu command that captures it.
    NotificationBus* bus = app.bus ? app.bus : &NotificationBus::instance();
    menus.addCommand(MenuSection::OptionsPreferences, QMenu::tr("Preferences..."),
                     [w, bus, add = m_addHooks] {
                         PreferencesHooks hooks;
                         // An empty function is skipped. tooltipsChanged is set after it runs, so
                         // the bus posting always replaces anything the added hooks put there.
                         if (add)
                             add(hooks);
                         hooks.tooltipsChanged = [bus](bool on) { bus->post(note::kTurnOnToolTips, on); };
                         runPreferencesWindow(w, hooks);
                     });
}

} // namespace qor
