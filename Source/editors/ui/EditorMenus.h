#pragma once
// The text editors in the application: the administrator's task codes
// 1351 (drill text editor), 1352 (remove a drill text), 1022
// (comprehension test editor) and 1479 (remove a test), with their entries
// at the top of the Content menu.

#include "shell/ui/AppModule.h"

namespace qor {

class EditorMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "editors"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

} // namespace qor
