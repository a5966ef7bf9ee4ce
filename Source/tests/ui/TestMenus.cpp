#include "tests/ui/TestMenus.h"

#include "tests/StoryLockout.h"
#include "tests/ui/TestPanels.h"
#include "text/MaterialLoader.h"
#include "users/GlobalOptions.h"

#include <QMenu>

namespace qor {

void openTestStory(const AppContext& app)
{
    // The chooser is not even shown while stories are locked out.
    if (refuseLockedOutStory(GlobalOptions::instance()))
        return;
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

} // namespace qor
