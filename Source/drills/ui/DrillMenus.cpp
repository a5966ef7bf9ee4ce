/*
 * Registers the two drill commands of the Train menu with the task dispatcher and adds their menu
 * entries. It also adds a File entry that lets the reader pick a drill text and opens it as
 * reading material.
 */
#include "drills/ui/DrillMenus.h"

#include "drills/ui/DrillPanels.h"
#include "drills/ui/QtDrillRunnerHost.h"
#include "shell/Notifications.h"
#include "text/MaterialLoader.h"
#include "text/ReadingWindowTarget.h"

#include <QMenu>

namespace qor {

void DrillMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    // The window and bus are copied into this context, and each lambda captures it by value, so
    // the commands can still run after this call returns.
    const DrillCommandContext context{app.window, app.bus};
    tasks.setCommand({TaskKind::Menu, task::kWarmupDrill}, [context] { performWarmupDrill(context); });
    tasks.setCommand({TaskKind::Menu, task::kDrill}, [context] { performDrill(context); });
}

void DrillMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addTask(MenuSection::TrainDrills, QMenu::tr("&Warm-up Drill..."), {TaskKind::Menu, task::kWarmupDrill});
    menus.addTask(MenuSection::TrainDrills, QMenu::tr("&Drill..."), {TaskKind::Menu, task::kDrill});
    menus.addCommand(MenuSection::FileOpen, QMenu::tr("Open Drill Text..."), [app] {
        std::string path, set;
        if (!runLoadDrillTextPanel(app.window, "LastDrillTextSetForLoading", "LastDrillTextForLoading", path,
                                   set))
            return;
        // The document is remembered only when a material loader exists, the load succeeded and a
        // remember callback is set.
        if (app.material && app.material->loadMaterialFromFileName(path, kLastReadPosition, false, false) &&
            app.rememberDocument)
            app.rememberDocument(path);
    });
}

} // namespace qor
