#include "tests/ui/TestMenus.h"

#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "tests/ui/TestPanels.h"
#include "text/MaterialLoader.h"
#include "users/GlobalOptions.h"

#include <QMenu>

namespace qor {

void openTestStory(const AppContext& app)
{
    MiscOptions misc;
    GlobalOptions::instance().getMiscValues(misc);
    if (misc.lockoutCompStories) {
        QorAlert::message(MessageTables::localizedString("MiscFeature", table::kError), kAlertOK,
                          kSeverityInformational);
        return;
    }
    std::string path, set;
    if (!runLoadCompTestStory(app.window, "LastCompTestSetForLoading", "LastCompTestForLoading", path, set))
        return;
    if (app.material && app.material->loadMaterialFromFileName(path, 0, true, false) && app.rememberDocument)
        app.rememberDocument(path);
}

void TestMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addCommand(MenuSection::FileOpen, QMenu::tr("Open Test Story..."), [app] { openTestStory(app); });
}

}  // namespace qor
