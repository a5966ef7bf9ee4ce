#pragma once
// The drill editor in the application: the administrator task 1353 and its
// entry in the Content menu.

#include "shell/ui/AppModule.h"

namespace qor {

class DrillEditorMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "drill editor"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

}  // namespace qor
