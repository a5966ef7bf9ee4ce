#pragma once
// The entry points of the games: the menu commands that run a game, the
// start from a course activity, and the administrator's game text commands
// with their dialogs.

#include "games/GameBase.h"
#include "games/GameTextEditor.h"

#include <functional>
#include <string>

class QWidget;

namespace qor {

// The setup of a game run for the reader logged on: the external folder,
// the reader's folder, the system clock and the sound player.
GameSetup currentGameSetup(GameSounds* sounds);

// eyeSpanGame: and eyeSpanCompGame:: hides `window` while the game runs
// (when it is visible), runs the panel modally when the game can be
// played, and shows the window again. False when the game did not open.
bool runEyeSpanGame(QWidget* window);
bool runEyeSpanCompGame(QWidget* window);
// searchScanGame:, the same for Search/Scan.
bool runSearchScanGame(QWidget* window);
// Runs any of the five games by its number, the same way; false for
// another number.
bool runGame(int game, QWidget* window);

// A course activity's game (doGame1: to doGame5:): the course's text
// (UTF-8 name), level and colour. True when the game was won.
bool runGameFromCourse(int game, QWidget* parent, const std::string& textName, int level, int color);

// The dialogs of the administrator's game text commands, over `parent`.
GameTextCommandHooks gameTextPanelHooks(QWidget* parent);

} // namespace qor
