#include "games/ui/GameMenus.h"

#include "games/GameTextFiles.h"
#include "games/ui/GamePanels.h"
#include "shell/Notifications.h"
#include "users/QorAdmin.h"

#include <QMenu>

namespace qor {

namespace {

constexpr int kFirstGameTextTask = admintask::kEyeSpanTextEditor;

}  // namespace

void GameMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    QWidget* window = app.window;
    tasks.setCommand({TaskKind::Menu, task::kEyeSpanGame}, [window] { runEyeSpanGame(window); });
    tasks.setCommand({TaskKind::Menu, task::kEyeSpanCompGame}, [window] { runEyeSpanCompGame(window); });
    for (int code = kFirstGameTextTask; code < kFirstGameTextTask + 4 * kGameCount; ++code)
        tasks.setCommand({TaskKind::Admin, code},
                         [code, window] { performGameTextTask(code, window, QorAdmin::instance()); });
}

void GameMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addTask(MenuSection::TrainGames, QMenu::tr("&Eye-Span Game..."), {TaskKind::Menu, task::kEyeSpanGame});
    menus.addTask(MenuSection::TrainGames, QMenu::tr("Eye-Span &Comprehension Game..."),
                  {TaskKind::Menu, task::kEyeSpanCompGame});

    QMenu* texts = menus.addSubmenu(MenuSection::ContentSets, QMenu::tr("Game Texts"));
    for (int game = 1; game <= kGameCount; ++game) {
        QMenu* sub = texts->addMenu(QString::fromStdString(GameTextFileUtils::getGameNameByNumber(game)));
        const int first = kFirstGameTextTask + 4 * (game - 1);
        menus.addTask(sub, QMenu::tr("Text Editor..."), {TaskKind::Admin, first});
        menus.addTask(sub, QMenu::tr("Remove Text..."), {TaskKind::Admin, first + 1});
        menus.addTask(sub, QMenu::tr("Import Text..."), {TaskKind::Admin, first + 2});
        menus.addTask(sub, QMenu::tr("Export Text..."), {TaskKind::Admin, first + 3});
    }
}

}  // namespace qor
