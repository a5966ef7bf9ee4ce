/*
 * Plugs the test-results commands into the application. registerCommands binds four task ids to
 * functions that build a fresh ResultsContext when they run, and addMenuEntries places menu items
 * for the same ids. Each command function takes the administrator object, checks rights where it
 * needs to, and opens the matching panel or the user chooser.
 */
#include "tests/ui/ResultsMenus.h"

#include "shell/Notifications.h"
#include "shell/ObjUtils.h"
#include "tests/ScoresList.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"
#include "users/UserAdmin.h"

#include <QMenu>
#include <QWidget>

namespace qor {

ResultsMenus::ResultsMenus(ScoreStore* scores) : m_scores(scores)
{
    // A null store makes the module create and own a file store; m_scores then points into m_own,
    // so the owned store lives exactly as long as the module.
    if (!m_scores) {
        m_own = std::make_unique<ScoresFileStore>(std::string(), GlobalOptions::instance());
        m_scores = m_own.get();
    }
}

// Defined here, where ScoresFileStore is a complete type, because unique_ptr needs the full type
// to destroy it.
ResultsMenus::~ResultsMenus() = default;

// Built anew on each call, so the external folder is read at the time a command runs.
ResultsContext ResultsMenus::context() const
{
    ResultsContext c;
    c.source = {m_scores, &GlobalOptions::instance(), &FilterOptions::instance()};
    c.externalFolder = ObjUtils::externalPath();
    return c;
}

void viewOwnTestResults(QWidget* window, const ResultsContext& context, QorAdmin& admin)
{
    // The window is shown again only if this call hid it; a null or already hidden window is left
    // as it was.
    const bool shown = window && window->isVisible();
    if (shown)
        window->hide();
    runViewTestResultsPanel(window, context, admin.userName());
    if (shown)
        window->show();
}

void viewUserTestResults(QWidget* parent, const ResultsContext& context, QorAdmin& admin)
{
    // Nothing opens unless adminCheckOK passes.
    if (adminCheckOK(admin))
        runUserResultsChooser(parent, context, ResultsChooserModel::Kind::View, admin);
}

void clearUserTestResults(QWidget* parent, const ResultsContext& context, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    // With edition 1 the administrator's own user name goes straight to the panel; any other
    // edition picks readers in the chooser, whose kind tells it whether to clear or to export.
    if (admin.edition() == 1)
        runClearTestResultsPanel(parent, context, admin.userName());
    else
        runUserResultsChooser(parent, context, ResultsChooserModel::Kind::Clear, admin);
}

void exportUserTestResults(QWidget* parent, const ResultsContext& context, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    if (admin.edition() == 1)
        runExportTestResultsPanel(parent, context, admin.userName());
    else
        runUserResultsChooser(parent, context, ResultsChooserModel::Kind::Export, admin);
}

void ResultsMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    QWidget* w = app.window;
    // The context is taken when a command runs: the site's folder is known
    // only once the application has set it.
    tasks.setCommand({TaskKind::Menu, task::kViewTestResults},
                     [this, w] { viewOwnTestResults(w, context(), QorAdmin::instance()); });
    tasks.setCommand({TaskKind::Admin, admintask::kViewUserTestResults},
                     [this, w] { viewUserTestResults(w, context(), QorAdmin::instance()); });
    tasks.setCommand({TaskKind::Admin, admintask::kClearUserTestResults},
                     [this, w] { clearUserTestResults(w, context(), QorAdmin::instance()); });
    tasks.setCommand({TaskKind::Admin, admintask::kExportUserTestResults},
                     [this, w] { exportUserTestResults(w, context(), QorAdmin::instance()); });
}

void ResultsMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addTask(MenuSection::TrainTests, QMenu::tr("View Test &Results..."),
                  {TaskKind::Menu, task::kViewTestResults});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("View User Test Results..."),
                  {TaskKind::Admin, admintask::kViewUserTestResults});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("Clear User Test Results..."),
                  {TaskKind::Admin, admintask::kClearUserTestResults});
    menus.addTask(MenuSection::ReadersLogons, QMenu::tr("Export User Test Results..."),
                  {TaskKind::Admin, admintask::kExportUserTestResults});
}

} // namespace qor
