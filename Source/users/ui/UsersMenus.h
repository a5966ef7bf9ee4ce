#pragma once
// The readers in the application: the administrator's reader panels (add,
// classes, remove, passwords), logon list and site panels under their task
// codes, with their entries in the Readers menu,
// and the reader's preferences window in the Options menu.

#include "shell/ui/AppModule.h"
#include "users/ui/UsersPanels.h"

#include <functional>

namespace qor {

class UsersMenus final : public AppModule {
public:
    // `addHooks` completes the preferences window's hooks with what other
    // subsystems give it (the key map); the tooltips switch is set here.
    explicit UsersMenus(std::function<void(PreferencesHooks&)> addHooks = {})
        : m_addHooks(std::move(addHooks))
    {
    }
    std::string_view moduleName() const override { return "users"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;

private:
    std::function<void(PreferencesHooks&)> m_addHooks;
};

} // namespace qor
