/*
 * Adds two commands to the Options speech menu that open the speech speed and voice dialogs over
 * the application window.
 */
#include "controls/ui/ControlsMenus.h"

#include "controls/ui/SpeechDialogs.h"

#include <QMenu>

namespace qor {

void ControlsMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    QWidget* w = app.window;
    menus.addCommand(MenuSection::OptionsSpeech, QMenu::tr("Speech Speed..."),
                     [w] { runTextToSpeechSpeedDialog(w); });
    menus.addCommand(MenuSection::OptionsSpeech, QMenu::tr("Voice..."),
                     [w] { runTextToSpeechVoiceDialog(w); });
}

} // namespace qor
