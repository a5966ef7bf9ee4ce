/*
 * Wires the comprehension tests into the application shell. registerCommands binds the self-paced
 * and forced-speed task keys to handlers that share one context. addMenuEntries adds an Open Test
 * Story command under File and two Train entries that name those same task keys. openTestStory
 * runs the story chooser and loads the chosen story as reading material.
 */
#include "tests/ui/TestMenus.h"

#include "shell/Notifications.h"
#include "tests/StoryLockout.h"
#include "tests/ui/TestFlowPanels.h"
#include "tests/ui/TestPanels.h"
#include "text/MaterialLoader.h"
#include "text/ReadingWindowTarget.h"
#include "users/GlobalOptions.h"

#include <QMenu>

namespace qor {

void openTestStory(const AppContext& app)
{
    // The chooser is not even shown while stories are locked out.
    if (refuseLockedOutStory(GlobalOptions::instance()))
        return;
    std::string path, set;
    // The two preference keys are where the chooser keeps the last set and story picked; a false
    // result returns here and leaves the current material untouched.
    if (!runLoadCompTestStory(app.window, "LastCompTestSetForLoading", "LastCompTestForLoading", path, set))
        return;
    // The story joins the recent documents only when material exists and its load succeeds; with
    // no rememberDocument callback the load still happens.
    if (app.material && app.material->loadMaterialFromFileName(path, kLastReadPosition, true, false) && app.rememberDocument)
        app.rememberDocument(path);
}

void TestMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    // The context is copied into each lambda and holds the score store pointer given at
    // construction, which may be null.
    const TestCommandContext context{app.window, m_scores, app.bus};
    tasks.setCommand({TaskKind::Menu, task::kSelfPacedTest}, [context] { selfPacedTest(context); });
    tasks.setCommand({TaskKind::Menu, task::kForcedSpeedTest}, [context] { forcedSpeedTest(context); });
}

void TestMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addCommand(MenuSection::FileOpen, QMenu::tr("Open Test Story..."), [app] { openTestStory(app); });
    // The task keys must match those given to setCommand in registerCommands, since the menu entry
    // runs whatever command is registered under its key.
    menus.addTask(MenuSection::TrainTests, QMenu::tr("Self-Paced Comprehension Test..."),
                  {TaskKind::Menu, task::kSelfPacedTest});
    menus.addTask(MenuSection::TrainTests, QMenu::tr("Forced-Speed Comprehension Test..."),
                  {TaskKind::Menu, task::kForcedSpeedTest});
}

} // namespace qor
