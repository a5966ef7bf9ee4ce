/*
 * Registers the games' five menu commands and each game's four text commands with the task
 * dispatcher, and adds their entries to the Train menu and to a Game Texts sub-menu of the Content
 * menu. kTextCodes ties each game number to its four administrator task codes. registerCommands
 * and addMenuEntries both walk that table, so a row added there gets both its commands and its
 * menu items. Each text command builds a fresh GameTextCommands for the main window at the moment
 * it runs.
 */
#include "games/ui/GameMenus.h"

#include "games/GameTextEditor.h"
#include "games/GameTextFiles.h"
#include "games/ui/GamePanels.h"
#include "shell/Notifications.h"
#include "users/QorAdmin.h"

#include <QMenu>

#include <functional>

namespace qor {

namespace {

// The administrator's task codes of one game's texts.
struct TextCodes {
    // game is the game number, 1 to 5, passed to the text commands and to getGameNameByNumber.
    int game, editor, remove, import, exportText;
};

// The row order here is also the order of the per-game sub-menus.
const TextCodes kTextCodes[] = {
    {1, admintask::kEyeSpanTextEditor, admintask::kEyeSpanRemoveText, admintask::kEyeSpanImportText,
     admintask::kEyeSpanExportText},
    {2, admintask::kEyeSpanComprehensionTextEditor, admintask::kEyeSpanComprehensionRemoveText,
     admintask::kEyeSpanComprehensionImportText, admintask::kEyeSpanComprehensionExportText},
    {3, admintask::kTachistoscopeTextEditor, admintask::kTachistoscopeRemoveText,
     admintask::kTachistoscopeImportText, admintask::kTachistoscopeExportText},
    {4, admintask::kFlashCardTextEditor, admintask::kFlashCardRemoveText, admintask::kFlashCardImportText,
     admintask::kFlashCardExportText},
    {5, admintask::kSearchScanTextEditor, admintask::kSearchScanRemoveText, admintask::kSearchScanImportText,
     admintask::kSearchScanExportText},
};

// Built anew on each call, from the administrator instance and the panel hooks for the given
// parent.
GameTextCommands commandsFor(QWidget* parent)
{
    return GameTextCommands(QorAdmin::instance(), gameTextPanelHooks(parent));
}

} // namespace

void GameMenus::registerCommands(TaskDispatcher& tasks, const AppContext& app)
{
    // The window pointer is captured by value, because the commands outlive this call.
    QWidget* window = app.window;
    tasks.setCommand({TaskKind::Menu, task::kEyeSpanGame}, [window] { runEyeSpanGame(window); });
    tasks.setCommand({TaskKind::Menu, task::kEyeSpanCompGame}, [window] { runEyeSpanCompGame(window); });
    // Tachistoscope and Flash Card run through the shared runGame with their numbers, 3 and 4.
    tasks.setCommand({TaskKind::Menu, task::kTachistoscopeGame}, [window] { runGame(3, window); });
    tasks.setCommand({TaskKind::Menu, task::kSearchScanGame}, [window] { runSearchScanGame(window); });
    tasks.setCommand({TaskKind::Menu, task::kFlashCardGame}, [window] { runGame(4, window); });
    // add captures tasks by reference and is used only within this call; the stored commands
    // capture game and window by value.
    auto add = [&tasks](int code, std::function<void()> command) {
        tasks.setCommand({TaskKind::Admin, code}, std::move(command));
    };
    for (const TextCodes& c : kTextCodes) {
        const int game = c.game;
        add(c.editor, [=] { commandsFor(window).editor(game); });
        add(c.remove, [=] { commandsFor(window).removeGameTextFileFromGameNumber(game); });
        add(c.import, [=] { commandsFor(window).importGameTextFileFromGameNumber(game); });
        add(c.exportText, [=] { commandsFor(window).exportGameTextFileFromGameNumber(game); });
    }
}

void GameMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    menus.addTask(MenuSection::TrainGames, QMenu::tr("&Eye-Span Game..."),
                  {TaskKind::Menu, task::kEyeSpanGame});
    menus.addTask(MenuSection::TrainGames, QMenu::tr("Eye-Span &Comprehension Game..."),
                  {TaskKind::Menu, task::kEyeSpanCompGame});
    // In the order of the task codes: Search/Scan (108) before Flash Card (109).
    menus.addTask(MenuSection::TrainGames, QMenu::tr("&Tachistoscope Flash and Recall Game..."),
                  {TaskKind::Menu, task::kTachistoscopeGame});
    menus.addTask(MenuSection::TrainGames, QMenu::tr("&Search/Scan Game..."),
                  {TaskKind::Menu, task::kSearchScanGame});
    menus.addTask(MenuSection::TrainGames, QMenu::tr("&Flash Card Game..."),
                  {TaskKind::Menu, task::kFlashCardGame});

    // Each game's sub-menu is named by GameTextFileUtils from its number.
    QMenu* texts = menus.addSubmenu(MenuSection::ContentSets, QMenu::tr("Game Texts"));
    for (const TextCodes& c : kTextCodes) {
        QMenu* sub = texts->addMenu(QString::fromStdString(GameTextFileUtils::getGameNameByNumber(c.game)));
        menus.addTask(sub, QMenu::tr("Text Editor..."), {TaskKind::Admin, c.editor});
        menus.addTask(sub, QMenu::tr("Remove Text..."), {TaskKind::Admin, c.remove});
        menus.addTask(sub, QMenu::tr("Import Text..."), {TaskKind::Admin, c.import});
        menus.addTask(sub, QMenu::tr("Export Text..."), {TaskKind::Admin, c.exportText});
    }
}

} // namespace qor
