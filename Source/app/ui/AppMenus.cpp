/*
 * Adds the application's own entries to the menus through a MenuBuilder: closing the reading
 * window, logging on as another reader, quitting, the launcher, the tip of the day, About and the
 * help. Each entry runs a lambda holding a plain pointer to the window or the control, so both
 * must outlive the menus.
 */
#include "app/ui/AppMenus.h"

#include "app/QorControl.h"
#include "app/ui/ReadingWindow.h"
#include "shell/ObjUtils.h"
#include "shell/QorVersion.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qor {

void AppMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    // Pointers to the referenced objects are captured rather than this, so the entries do not
    // depend on this module object.
    ReadingWindow* window = &m_window;
    QorControl* control = &m_control;
    menus.addCommand(MenuSection::FileWindow, QMenu::tr("&Close"), [window] { window->close(); })
        ->setShortcut(QKeySequence::Close);
    menus.addCommand(MenuSection::FileWindow, QMenu::tr("Log On As..."), [control] {
        // When changeUser reports false, the whole application quits.
        if (!control->changeUser())
            QApplication::quit();
    });
    QAction* quit = menus.addCommand(MenuSection::FileQuit, QMenu::tr("&Quit"), [] { QApplication::quit(); });
    quit->setShortcut(QKeySequence::Quit);
    // The Quit and About roles let the platform place these entries in its own application menu.
    quit->setMenuRole(QAction::QuitRole);

    menus.addCommand(MenuSection::TrainLauncher, QMenu::tr("&Launcher..."), [control] { control->startWizard(); });
    menus.addCommand(MenuSection::HelpDocuments, QMenu::tr("&Tip of the Day..."), [control] { control->tipOfTheDay(); });

    menus
        .addCommand(MenuSection::HelpAbout,
                    QMenu::tr("About %1").arg(QString::fromStdString(QorVersion::qorVersionString())),
                    [window] { window->showAbout(); })
        ->setMenuRole(QAction::AboutRole);
    menus.addCommand(MenuSection::HelpDocuments, QMenu::tr("Quorlinth Help"),
                     [] { ObjUtils::displayHelp(); });
}

} // namespace qor
