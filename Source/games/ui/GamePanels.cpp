/*
 * Builds the game setup for the reader logged on, maps a game number from 1 to 5 onto its panel
 * class, and runs that panel either from a menu command or from a course activity. Each runner
 * makes its own GameSoundPlayer on the stack and passes its address in the setup, so the player
 * lives only for the call that runs the game. runGame goes through openGame and hides the calling
 * window around the run. runGameFromCourse calls initializeGame, marks the engine as started from
 * a course, and applies the course's text, level and colour before running. The game text hooks
 * take four dialogs from the exchange hooks and add their own delete and editor dialogs.
 */
#include "games/ui/GamePanels.h"

#include "base/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "games/ui/EditGameTextPanel.h"
#include "games/ui/EyeSpanGamePanel.h"
#include "games/ui/FlashGamePanels.h"
#include "games/ui/GameSoundPlayer.h"
#include "games/ui/SearchScanGamePanel.h"
#include "sets/ui/ImportExportPanels.h"
#include "sets/ui/SetPanels.h"
#include "shell/ObjUtils.h"
#include "users/QorAdmin.h"

#include <QWidget>

#include <memory>

namespace qor {

GameSetup currentGameSetup(GameSounds* sounds)
{
    GameSetup setup;
    setup.externalFolder = ObjUtils::externalPath();
    QorAdmin& admin = QorAdmin::instance();
    // With no valid user, userFolder keeps the value it got from the default-constructed
    // GameSetup.
    if (admin.validUser())
        admin.getDirectoryPath(setup.userFolder, admin.userName());
    setup.clock = &SystemClock::instance();
    setup.sounds = sounds;
    return setup;
}

namespace {

// Any number outside 1 to 5 gives null, which both runners turn into false.
std::unique_ptr<GameBasePanel> makePanel(int game, GameSetup setup, QWidget* parent)
{
    if (game == 1)
        return std::make_unique<EyeSpanGamePanel>(std::move(setup), parent);
    if (game == 2)
        return std::make_unique<EyeSpanCompGamePanel>(std::move(setup), parent);
    if (game == 3)
        return std::make_unique<TachistoscopeGamePanel>(std::move(setup), parent);
    if (game == 4)
        return std::make_unique<FlashCardGamePanel>(std::move(setup), parent);
    if (game == 5)
        return std::make_unique<SearchScanGamePanel>(std::move(setup), parent);
    return nullptr;
}

} // namespace

bool runGame(int game, QWidget* window)
{
    // Declared before the panel, so the panel is destroyed first on return and never holds a
    // dangling pointer to the player.
    GameSoundPlayer sounds;
    auto panel = makePanel(game, currentGameSetup(&sounds), window);
    if (!panel)
        return false;
    // Remembered so that only a window this call hid is shown again; a null or already hidden
    // window is left as it is.
    const bool hide = window && window->isVisible();
    if (hide)
        window->hide();
    // The game runs and its panel is hidden only when openGame succeeds; a hidden window is shown
    // and raised either way.
    const bool opened = panel->openGame();
    if (opened) {
        panel->runGame();
        panel->hide();
    }
    if (hide) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return opened;
}

bool runEyeSpanGame(QWidget* window)
{
    return runGame(1, window);
}

bool runEyeSpanCompGame(QWidget* window)
{
    return runGame(2, window);
}

bool runSearchScanGame(QWidget* window)
{
    return runGame(5, window);
}

bool runGameFromCourse(int game, QWidget* parent, const std::string& textName, int level, int color)
{
    GameSoundPlayer sounds;
    auto panel = makePanel(game, currentGameSetup(&sounds), parent);
    // A course run skips openGame and its options; a panel that cannot initialize returns false
    // before anything is shown.
    if (!panel || !panel->initializeGame())
        return false;
    panel->engine().setFromCourse();
    // The UTF-8 name from the course is converted to Mac Roman before the engine looks it up; a
    // text, level or colour the engine refuses returns false without running.
    if (!panel->engine().setGameOptionsTextFile(utf8ToMacRomanLossy(textName), level, color))
        return false;
    panel->runGame();
    panel->hide();
    // True only when the engine reports the game completed once the run is over.
    return panel->engine().completed();
}

GameTextCommandHooks gameTextPanelHooks(QWidget* parent)
{
    // Export, save, open and import are taken as they are from the exchange hooks; each lambda
    // captures parent by value.
    const ExchangeHooks exchange = exchangePanelHooks(parent);
    GameTextCommandHooks hooks;
    hooks.runDelete = [parent](DeleteSetModel& model) { runDeleteSetPanel(model, parent); };
    hooks.runExport = exchange.runExport;
    hooks.saveDialog = exchange.saveDialog;
    hooks.openDialog = exchange.openDialog;
    hooks.runImport = exchange.runImport;
    // The editor runs modally through exec, and its result is not used.
    hooks.runEditor = [parent](int game) {
        EditGameTextPanel panel(game, parent);
        panel.exec();
    };
    return hooks;
}

} // namespace qor
