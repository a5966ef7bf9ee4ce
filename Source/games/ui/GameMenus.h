#pragma once
// The games in the application: the menu tasks 105 (Eye-Span), 106
// (Eye-Span Comprehension), 107 (Tachistoscope Flash and Recall), 108
// (Search/Scan) and 109 (Flash Card) with their entries in the Train menu,
// and the administrator's game text commands 1420 to 1439 (editor, remove,
// import and export for each of the five games) with a "Game Texts"
// sub-menu of the Content menu.

#include "shell/ui/AppModule.h"

namespace qor {

class GameMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "games"; }
    void registerCommands(TaskDispatcher& tasks, const AppContext& app) override;
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

} // namespace qor
