#pragma once
// The readability statistics in the application: "Readability..." in the
// File menu, for the text in the reading window.

#include "shell/ui/AppModule.h"

namespace qor {

class ReadabilityMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "readability"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

} // namespace qor
