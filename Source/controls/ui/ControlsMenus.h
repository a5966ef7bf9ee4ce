#pragma once
// Speech in the application: the speech speed and voice dialogs of the
// Options menu.

#include "shell/ui/AppModule.h"

namespace qor {

class ControlsMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "controls"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

} // namespace qor
