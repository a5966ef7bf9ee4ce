#pragma once
// Comprehension tests in the application: File > Open Test Story...

#include "shell/ui/AppModule.h"

namespace qor {

class TestMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "tests"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

// Open Test Story...: refused while the site locks test stories out;
// otherwise the story chooser, and the chosen story as reading material
// (it then joins the recent documents).
void openTestStory(const AppContext& app);

} // namespace qor
