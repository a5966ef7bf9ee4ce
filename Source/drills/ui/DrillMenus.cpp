#include "drills/ui/DrillMenus.h"

#include "drills/ui/DrillPanels.h"
#include "text/MaterialLoader.h"

#include <QMenu>

namespace qor {

void DrillMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addCommand(MenuSection::FileOpen, QMenu::tr("Open Drill Text..."), [app] {
        std::string path, set;
        if (!runLoadDrillTextPanel(app.window, "LastDrillTextSetForLoading", "LastDrillTextForLoading", path,
                                   set))
            return;
        if (app.material && app.material->loadMaterialFromFileName(path, 0, false, false) &&
            app.rememberDocument)
            app.rememberDocument(path);
    });
}

} // namespace qor
