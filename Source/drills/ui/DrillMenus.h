#pragma once
// Drills in the application: File > Open Drill Text...

#include "shell/ui/AppModule.h"

namespace qor {

class DrillMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "drills"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

} // namespace qor
