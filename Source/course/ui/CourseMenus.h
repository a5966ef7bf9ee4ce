#pragma once
// The course in the application's menus: Train > Course... (last in the
// menu) opens the launcher on its course page, the menu-bar way to the
// reader's course.

#include "shell/ui/AppModule.h"

namespace qor {

class CourseMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "course"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

}  // namespace qor
