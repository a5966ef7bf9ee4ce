/*
 * Wires the four administrator editor commands into the application. registerCommands binds each
 * admin task code to a function that runs the matching panel over the main window. addMenuEntries
 * adds entries to the content editors section that refer to the same task identifiers, so a menu
 * choice reaches its command only through the dispatcher.
 */
#include "editors/ui/EditorMenus.h"

#include "editors/ui/EditorPanels.h"
#include "shell/Notifications.h"

#include <QMenu>

namespace qor {

void EditorMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    QWidget* window = app.window;
    // Each command is registered under TaskKind::Admin, so the menu entries below must use that
    // kind with the same codes.
    auto add = [&tasks](int code, std::function<void()> command) {
        tasks.setCommand({TaskKind::Admin, code}, std::move(command));
    };
    // The window pointer is captured by value when registering, so commands run over the window
    // the context held at that moment.
    add(admintask::kCompTestEditor, [window] { runTestEditor(window); });
    add(admintask::kRemoveCompTest, [window] { runRemoveTestPanel(window); });
    add(admintask::kDrillTextEditor, [window] { runTextEditor(window); });
    add(admintask::kRemoveDrillText, [window] { runRemoveTextPanel(window); });
}

void EditorMenus::addMenuEntries(MenuBuilder& menus, const AppContext&)
{
    menus.addTask(MenuSection::ContentEditors, QMenu::tr("Comprehension &Test Editor..."),
                  {TaskKind::Admin, admintask::kCompTestEditor});
    menus.addTask(MenuSection::ContentEditors, QMenu::tr("Remove Comprehension Test..."),
                  {TaskKind::Admin, admintask::kRemoveCompTest});
    menus.addTask(MenuSection::ContentEditors, QMenu::tr("Drill Te&xt Editor..."),
                  {TaskKind::Admin, admintask::kDrillTextEditor});
    menus.addTask(MenuSection::ContentEditors, QMenu::tr("Remove Drill Text..."),
                  {TaskKind::Admin, admintask::kRemoveDrillText});
}

} // namespace qor
