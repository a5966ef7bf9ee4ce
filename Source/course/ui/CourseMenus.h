#pragma once
// The course in the application's menus: Train > Course... (last in the
// menu) opens the course page in a window of its own over the reading
// window, the menu-bar way to what the launcher's course page offers.

#include "shell/ui/AppModule.h"

namespace qor {

class CourseMenus final : public AppModule {
public:
    std::string_view moduleName() const override { return "course"; }
    void addMenuEntries(MenuBuilder& menus, const AppContext& app) override;
};

// The course page in an application-modal window until Close. The page
// hides the window while an activity runs, so the window runs in a loop
// of its own that a hide does not end.
void runCourseWindow(const AppContext& app);

}  // namespace qor
