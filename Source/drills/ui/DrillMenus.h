#pragma once
// Drills in the application: File > Open Drill Text..., and the drill
// commands of the Train menu (task codes 103 and 104).

#include "shell/ui/AppModule.h"

namespace qor {

class DrillMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "drills"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

} // namespace qor
