/*
 * Runs each reader panel as a modal dialog: every entry point checks who may open it, builds the
 * panel, prepares it, and blocks in exec(). Administrator panels are gated by adminCheckOK or
 * checkAdminForSitePanel, which return before any panel is built; the tests show a refused call
 * alerts "AdminOnly". The site panels return 1 when accepted, 0 otherwise, and -1 when refused.
 * Logon reports success from the controller's outcome, not from the dialog result.
 */
#include "users/ui/UsersPanels.h"

#include "users/ui/LoginPanel.h"
#include "users/ui/PreferenceWindow.h"
#include "users/ui/SiteOptionsPanels.h"
#include "users/ui/UserAdminPanels.h"
#include "users/ui/ViewLogonsPanel.h"

#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"
#include "users/UsersUtils.h"

#include <optional>

namespace qor {

bool runLogon(QWidget* parent, QorAdmin& admin, GlobalOptions& site)
{
    // With edition 1 no panel is shown, and the result of logonImplicitUser is returned as is.
    if (admin.edition() == 1)
        return admin.logonImplicitUser();
    return runLoginPanel(parent, admin, site) == 1;
}

int runLoginPanel(QWidget* parent, QorAdmin& admin, GlobalOptions& site)
{
    // The readers for the menu are read while the panel is made; the panel
    // waits only for the first of them before it is shown.
    std::optional<ReadersReadAhead> readAhead;
    // The read-ahead starts only when readers are not forced to type a name, which is the case
    // where the tests show the name list instead of the field; starting it before the panel is
    // built lets the reading overlap the construction.
    if (!site.miscValues().forceUsersToLogon)
        readAhead.emplace(admin.usersFolder());
    LoginPanel panel(admin, site, parent);
    panel.initialize();
    // The read-ahead object is destroyed after initialize() and before the modal loop begins.
    readAhead.reset();
    panel.exec();
    // The controller's outcome decides the result, so closing the dialog any other way counts as
    // 0.
    return panel.controller().outcome() == LoginController::Outcome::LoggedOn ? 1 : 0;
}

void runViewLogonsPanel(QWidget* parent, QorAdmin& admin)
{
    // Clearing another reader's logon is the administrator's.
    if (!checkAdminForSitePanel(admin))
        return;
    ViewLogonsPanel panel(admin, parent);
    panel.initialize();
    panel.exec();
}

void runPreferencesWindow(QWidget* parent, const PreferencesHooks& hooks, CurrentPrefs& prefs)
{
    // The controller works on the caller's prefs; hooks.keyMap may be null, since PreferencesHooks
    // defaults it to nullptr.
    PreferenceWinController controller(prefs);
    controller.setKeyMap(hooks.keyMap);
    controller.setTooltipsChanged(hooks.tooltipsChanged);
    PreferenceWindow window(controller, hooks.editKey, parent);
    window.windowDidLoad();
    window.exec();
}

int runBaseReadingSpeedPanel(QWidget* parent, QorAdmin& admin, GlobalOptions& site)
{
    if (!checkAdminForSitePanel(admin))
        return -1;
    BaseReadingSpeedPanel panel(site, parent);
    panel.initialize();
    return panel.exec() == QDialog::Accepted ? 1 : 0;
}

int runMiscellaneousOptionsPanel(QWidget* parent, QorAdmin& admin, GlobalOptions& site)
{
    if (!checkAdminForSitePanel(admin))
        return -1;
    // Passes true for the reduced panel when the site's edition is 1.
    MiscellaneousOptionsPanel panel(site, site.edition() == 1, parent);
    panel.initialize();
    return panel.exec() == QDialog::Accepted ? 1 : 0;
}

void runAddUserPanel(QWidget* parent, QorAdmin& admin,
                     std::function<std::optional<std::string>(QWidget*)> chooseFile)
{
    if (!adminCheckOK(admin))
        return;
    // An empty chooser is replaced by the platform's open panel.
    AddUserPanel panel(admin, chooseFile ? std::move(chooseFile) : chooseListFileWithDialog, parent);
    panel.initialize();
    panel.exec();
}

void runAddToClassesPanel(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    AddToClassesPanel panel(admin, parent);
    panel.initialize();
    panel.exec();
}

void runRemoveUserPanel(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    RemoveUserPanel panel(admin, parent);
    panel.initialize();
    panel.exec();
}

void runRemoveUserPasswordPanel(QWidget* parent, QorAdmin& admin)
{
    if (!adminCheckOK(admin))
        return;
    RemoveUserPasswordPanel panel(admin, parent);
    panel.initialize();
    panel.exec();
}

}  // namespace qor
