/*
 * Registers the drill editor as an administrator task whose command opens it over the application
 * window, and adds an entry for that same task to the content editors menu section.
 */
#include "editors/ui/DrillEditorMenus.h"

#include "editors/ui/DrillEditorPanels.h"
#include "shell/Notifications.h"

#include <QMenu>

namespace qor {

void DrillEditorMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    QWidget* parent = app.window;
    tasks.setCommand({TaskKind::Admin, admintask::kDrillEditor}, [parent] { runDrillEditor(parent); });
}

void DrillEditorMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addTask(MenuSection::ContentEditors, QMenu::tr("D&rill Editor..."),
                  {TaskKind::Admin, admintask::kDrillEditor});
}

}  // namespace qor
