/*
 * Adds Train > Course... to the menus. Choosing it posts kLaunchWizardPanel with true on the
 * application's bus, and does nothing when there is no bus.
 */
#include "course/ui/CourseMenus.h"

#include "shell/NotificationBus.h"
#include "shell/Notifications.h"

#include <QMenu>

namespace qor {

void CourseMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    NotificationBus* bus = app.bus;
    menus.addCommand(MenuSection::TrainLauncher, QMenu::tr("C&ourse..."), [bus] {
        if (bus)
            bus->post(note::kLaunchWizardPanel, true);
    });
}

}  // namespace qor
